// quotamira-desktop-files: writes the desktop entry, the AppStream metainfo and the household file's
// type in Catalan, Spanish and English, and the package's changelog, from their templates, the texts
// of src/shell/desktop_texts.h and their translations in the .ts files. Run by the build:
//
//   quotamira-desktop-files --version X.Y.Z --maintainer "NAME <MAIL>" --screenshots DIR
//       --changelog OUT --ts FILE.ts... --template IN OUT...
//
// In a template, a line holding `@KEY@` (a key of desktop::kTexts) or `@LANG@` (a language code) is
// written once per language: English with no language mark, as the desktop's fallback, then Catalan
// and Spanish marked as their format wants (`Key[ca]=` in a desktop entry, `xml:lang="ca"` on the
// line's first element in XML). An `<image>` line gets the width and height of the screenshot its
// address names, taken from DIR/LANG/NAME.png. A line holding `@RELEASES@` becomes the releases with
// their notes. A text with no finished translation is an error: no file goes out short of a language.
#include "shell/desktop_texts.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSize>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

struct Language {
    QString code;
    bool marked; // false for the fallback, written with no language mark
};

const Language kLanguages[] = {
    {QStringLiteral("en"), false}, {QStringLiteral("ca"), true}, {QStringLiteral("es"), true}};

const char* const kContext = "Quotamira"; // the context of desktop_texts.h's texts
constexpr int kChangelogWidth = 79;       // Debian's changelog lines stay within 80 columns

[[noreturn]] void fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

// The finished translations of one .ts file, by source text, for the desktop texts' context.
struct Translations {
    QString language;
    QHash<QString, QString> bySource;
};

Translations readTranslations(const QString& path) {
    Translations result;
    QXmlStreamReader xml(readFile(path));
    QString context, source, translation;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"TS") {
                result.language =
                    xml.attributes().value(QLatin1String("language")).toString().section(u'_', 0, 0);
            } else if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                source.clear();
                translation.clear();
                finished = false;
            } else if (name == u"source") {
                source = xml.readElementText();
            } else if (name == u"translation") {
                const auto type = xml.attributes().value(QLatin1String("type"));
                finished = type.isEmpty();
                translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            if (context == QLatin1String(kContext) && finished && !translation.isEmpty())
                result.bySource.insert(source, translation);
        }
    }
    if (xml.hasError())
        fail(QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()));
    if (result.language.isEmpty()) fail(QStringLiteral("%1 names no language").arg(path));
    return result;
}

class Texts {
public:
    explicit Texts(const QList<Translations>& translations) {
        for (const auto& t : translations)
            m_byLanguage.insert(t.language, t.bySource);
    }

    // Catalan is the source; every other language must have finished its translation.
    QString text(const char* source, const QString& language) const {
        const QString catalan = QString::fromUtf8(source);
        if (language == u"ca") return catalan;
        const auto translation = m_byLanguage.value(language).value(catalan);
        if (translation.isEmpty())
            fail(QStringLiteral("no %1 translation of \"%2\" in the .ts files").arg(language, catalan));
        return translation;
    }

    QString byKey(const QString& key, const QString& language) const {
        for (const auto& t : desktop::kTexts)
            if (key == QLatin1String(t.key)) return text(t.source, language);
        fail(QStringLiteral("no text for @%1@").arg(key));
    }

private:
    QHash<QString, QHash<QString, QString>> m_byLanguage;
};

// A PNG's width and height are the big-endian words at bytes 16 and 20.
QSize pngSize(const QString& path) {
    const QByteArray data = readFile(path);
    if (data.size() < 24 || !data.startsWith("\x89PNG")) fail(QStringLiteral("%1 is not a PNG").arg(path));
    auto word = [&](int at) {
        int value = 0;
        for (int i = 0; i < 4; ++i)
            value = value * 256 + static_cast<unsigned char>(data.at(at + i));
        return value;
    };
    return {word(16), word(20)};
}

// `@KEY@` in a template line.
const QRegularExpression& placeholder() {
    static const QRegularExpression pattern(QStringLiteral("@([A-Z0-9_]+)@"));
    return pattern;
}

struct Template {
    QString input;
    QString output;
};

class Writer {
public:
    Writer(const Texts& texts, QString screenshots)
        : m_texts(texts)
        , m_screenshots(std::move(screenshots)) {}

    QString expand(const QString& path) const {
        const bool xml = !path.endsWith(u".desktop.in");
        const QStringList lines = QString::fromUtf8(readFile(path)).split(u'\n');
        QStringList out;
        for (const auto& line : lines) {
            if (line.trimmed() == u"@RELEASES@") {
                out << releases(line.left(line.indexOf(u'@')));
                continue;
            }
            if (!placeholder().match(line).hasMatch()) {
                out << line;
                continue;
            }
            for (const auto& language : kLanguages)
                out << localised(line, language, xml);
        }
        return out.join(u'\n');
    }

private:
    QString localised(const QString& line, const Language& language, bool xml) const {
        QString result;
        qsizetype done = 0;
        for (auto it = placeholder().globalMatch(line); it.hasNext();) {
            const auto match = it.next();
            result += line.mid(done, match.capturedStart() - done);
            const QString key = match.captured(1);
            const QString value = key == u"LANG" ? language.code : m_texts.byKey(key, language.code);
            if (value.contains(u'\n')) fail(QStringLiteral("a text for @%1@ has a line break").arg(key));
            result += xml ? value.toHtmlEscaped() : value;
            done = match.capturedEnd();
        }
        result += line.mid(done);
        if (xml && result.contains(u"<image")) result = withImageSize(result);
        if (!language.marked) return result;
        if (!xml) {
            const auto equals = result.indexOf(u'=');
            if (equals < 0) fail(QStringLiteral("a translated desktop entry line has no key: %1").arg(line));
            return result.left(equals) + u'[' + language.code + u']' + result.mid(equals);
        }
        static const QRegularExpression element(QStringLiteral("<[A-Za-z_]+"));
        const auto first = element.match(result);
        if (!first.hasMatch()) fail(QStringLiteral("a translated XML line has no element: %1").arg(line));
        return result.insert(first.capturedEnd(), QStringLiteral(" xml:lang=\"%1\"").arg(language.code));
    }

    // <image ...>https://host/.../LANG/NAME.png</image> gets the size of SCREENSHOTS/LANG/NAME.png.
    QString withImageSize(QString line) const {
        static const QRegularExpression address(QStringLiteral(">[^<]*/([a-z]+/[^/<]+\\.png)</image>"));
        const auto match = address.match(line);
        if (!match.hasMatch()) fail(QStringLiteral("an image names no LANG/NAME.png: %1").arg(line));
        const QSize size = pngSize(m_screenshots + u'/' + match.captured(1));
        return line.insert(
            line.indexOf(u"<image") + 6,
            QStringLiteral(" width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height()));
    }

    QStringList releases(const QString& indent) const {
        QStringList out;
        for (const auto& release : desktop::kReleases) {
            out << indent + QStringLiteral("<release version=\"%1\" date=\"%2\">")
                                .arg(QLatin1String(release.version), QLatin1String(release.date));
            out << indent + QStringLiteral("  <description>") << indent + QStringLiteral("    <ul>");
            for (const auto& note : desktop::kReleaseNotes) {
                if (qstrcmp(note.version, release.version) != 0) continue;
                for (const auto& language : kLanguages)
                    out << indent + QStringLiteral("      ") +
                               localised(QStringLiteral("<li>%1</li>")
                                             .arg(m_texts.text(note.source, language.code).toHtmlEscaped()),
                                         language, true);
            }
            out << indent + QStringLiteral("    </ul>") << indent + QStringLiteral("  </description>")
                << indent + QStringLiteral("</release>");
        }
        return out;
    }

    const Texts& m_texts;
    QString m_screenshots;
};

// A point of a Debian changelog entry: "  * " and the words, wrapped under the first word.
QString changelogPoint(const QString& text) {
    QString out, line = QStringLiteral("  *");
    for (const auto& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (line.size() + 1 + word.size() > kChangelogWidth && line.size() > 4) {
            out += line + u'\n';
            line = QStringLiteral("   ");
        }
        line += u' ' + word;
    }
    return out + line + u'\n';
}

// Debian's changelog, newest first, in English: the release notes with the maintainer's sign-off.
QString changelog(const Texts& texts, const QString& maintainer) {
    QString out;
    for (const auto& release : desktop::kReleases) {
        const QDate date = QDate::fromString(QLatin1String(release.date), Qt::ISODate);
        if (!date.isValid())
            fail(QStringLiteral("release %1 has no date").arg(QLatin1String(release.version)));
        if (!out.isEmpty()) out += u'\n';
        out +=
            QStringLiteral("quotamira (%1) unstable; urgency=medium\n\n").arg(QLatin1String(release.version));
        for (const auto& note : desktop::kReleaseNotes)
            if (qstrcmp(note.version, release.version) == 0)
                out += changelogPoint(texts.text(note.source, QStringLiteral("en")));
        out += QStringLiteral("\n -- %1  %2 00:00:00 +0000\n")
                   .arg(maintainer, QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy")));
    }
    return out;
}

int run(const QStringList& args) {
    QString version, maintainer, screenshots, changelogPath;
    QList<Translations> translations;
    QList<Template> templates;
    for (qsizetype i = 1; i < args.size(); ++i) {
        auto next = [&]() {
            if (i + 1 >= args.size()) fail(QStringLiteral("%1 needs a value").arg(args.at(i)));
            return args.at(++i);
        };
        const QString& option = args.at(i);
        if (option == u"--version")
            version = next();
        else if (option == u"--maintainer")
            maintainer = next();
        else if (option == u"--screenshots")
            screenshots = next();
        else if (option == u"--changelog")
            changelogPath = next();
        else if (option == u"--ts")
            translations << readTranslations(next());
        else if (option == u"--template") {
            const QString input = next();
            templates << Template{input, next()};
        } else
            fail(QStringLiteral("unknown option %1").arg(option));
    }
    if (version.isEmpty() || maintainer.isEmpty() || screenshots.isEmpty() || changelogPath.isEmpty())
        fail(QStringLiteral("--version, --maintainer, --screenshots and --changelog are needed"));
    // The package's version must have its release notes and date before it is built.
    if (version != QLatin1String(desktop::kReleases[0].version))
        fail(QStringLiteral("the newest release in desktop_texts.h is %1, the project is %2")
                 .arg(QLatin1String(desktop::kReleases[0].version), version));

    const Texts texts(translations);
    const Writer writer(texts, screenshots);
    for (const auto& t : templates)
        writeFile(t.output, writer.expand(t.input));
    writeFile(changelogPath, changelog(texts, maintainer));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        return run(QCoreApplication::arguments());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quotamira-desktop-files: %s\n", e.what());
        return 1;
    }
}
