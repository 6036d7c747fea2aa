#include "qt_platform.h"

#include "calc/errors.h"
#include "core/app.h"
#include "files/safe_save.h"
#include "qt_text.h"
#include "reports/workbook_folder.h"
#include "window_manager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace shell {

namespace {

using shell::toQt;

QMessageBox::Icon toQt(core::MessageIcon i) {
    switch (i) {
    case core::MessageIcon::Information:
        return QMessageBox::Information;
    case core::MessageIcon::Question:
        return QMessageBox::Question;
    case core::MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A message box with Qt's own standard buttons, whose texts come in the user's language with
// Qt's translations, over parent. Its text is shown as it is: file names, file contents and pasted
// text never turn into headings, pictures or links.
std::unique_ptr<QMessageBox> messageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                        core::MessageButtons buttons, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(icon, title, QString(), QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    if (buttons == core::MessageButtons::YesNo) {
        box->addButton(QMessageBox::Yes);
        box->addButton(QMessageBox::No);
        // Enter alone must not do what cannot be undone (leaving the program).
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
    } else if (buttons == core::MessageButtons::SaveDiscardCancel) {
        box->addButton(QMessageBox::Save);
        box->addButton(QMessageBox::Discard);
        box->addButton(QMessageBox::Cancel);
        box->setDefaultButton(QMessageBox::Save);
        box->setEscapeButton(QMessageBox::Cancel);
    } else {
        box->addButton(QMessageBox::Ok);
    }
    return box;
}

// Runs a dialog to its end. Should its parent go away meanwhile, the dialog goes with it and is
// not deleted a second time.
int runOwned(std::unique_ptr<QDialog> owned) {
    const QPointer<QDialog> dialog(owned.release());
    const int r = dialog->exec();
    delete dialog.data();
    return r;
}

} // namespace

QWidget* QtPlatform::dialogParent() const {
    auto usable = [](QWidget* w) { return w && w->windowType() != Qt::SplashScreen ? w : nullptr; };
    if (QWidget* active = usable(QApplication::activeWindow())) return active;
    if (!m_windows) return nullptr;
    const core::Window* active = m_windows->app().active();
    return usable(active ? m_windows->widget(*active) : nullptr);
}

void QtPlatform::setScripted(bool on, const QString& workbooksDir) {
    m_scripted = on;
    m_workbooksDir = workbooksDir;
}

core::Reply QtPlatform::scriptedAnswer(const std::string& text, core::MessageButtons buttons) {
    const core::Reply fallback = core::safeAnswer(buttons);
    if (m_answers.empty()) {
        m_log.failures.push_back("no message box, got \"" + text + "\""); // untranslated: the runner's report
        return fallback;
    }
    const core::Reply r = m_answers.front();
    m_answers.pop_front();
    if (!core::answers(buttons, r)) {
        const char* expected = "an answer save, discard or cancel"; // untranslated: the runner's report
        if (buttons == core::MessageButtons::YesNo) expected = "an answer yes or no"; // untranslated: ditto
        if (buttons == core::MessageButtons::Ok) expected = "an answer ok";           // untranslated: ditto
        m_log.failures.push_back(std::string(expected) + " to \"" + text +            // untranslated: ditto
                                 "\", got " + core::replyWord(r));                    // untranslated: ditto
        return fallback;
    }
    return r;
}

core::Reply QtPlatform::message(const std::string& text, const std::string& title,
                                core::MessageButtons buttons, core::MessageIcon icon) {
    if (m_scripted) {
        m_log.messages.push_back({text, title, buttons, icon});
        return scriptedAnswer(text, buttons);
    }
    QString shown = toQt(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    std::unique_ptr<QMessageBox> box = messageBox(toQt(icon), toQt(title), shown, buttons, dialogParent());
    // The message is about the program's state, not any one window: the hourglass never stays.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int r = runOwned(std::move(box));
    QApplication::restoreOverrideCursor();
    switch (buttons) {
    case core::MessageButtons::YesNo:
        return r == QMessageBox::Yes ? core::Reply::Yes : core::Reply::No;
    case core::MessageButtons::SaveDiscardCancel:
        return r == QMessageBox::Save      ? core::Reply::Save
               : r == QMessageBox::Discard ? core::Reply::Discard
                                           : core::Reply::Cancel;
    case core::MessageButtons::Ok:
        break;
    }
    return core::Reply::Ok;
}

void QtPlatform::beep() {
    if (m_scripted) {
        ++m_log.beeps;
        return;
    }
    QApplication::beep();
}

void QtPlatform::pointer(core::Pointer p) {
    const bool wait = p == core::Pointer::Hourglass;
    if (wait == m_waitCursor) return;
    m_waitCursor = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtPlatform::focus(core::Field& box) {
    if (!m_windows) return;
    if (QWidget* w = m_windows->controlWidget(box)) w->setFocus(Qt::OtherFocusReason);
}

void QtPlatform::runModal(core::Window& window) {
    if (m_scripted) {
        // Opened and closed again at once, as a user would; what it was opened for is kept.
        m_log.helpMarkers.push_back(window.app().module1().PasoAyuda);
        return;
    }
    if (!m_windows) return;
    m_modal.insert(&window);
    m_windows->runModal(window);
    m_modal.erase(&window);
}

void QtPlatform::closeModal(core::Window& window) {
    if (!m_modal.contains(&window)) return;
    if (auto* dialog = qobject_cast<QDialog*>(m_windows ? m_windows->widget(window) : nullptr))
        dialog->done(QDialog::Accepted);
}

void QtPlatform::openAddress(const std::string& address) {
    if (m_scripted) {
        m_log.opened.push_back(address);
        return;
    }
    // Heard when the opener ends: no browser means a message with the address to copy.
    const QString shown = toQt(address);
    startOpener(shown, [this, shown](core::OpenFailure) {
        std::unique_ptr<QMessageBox> box =
            messageBox(QMessageBox::Information, toQt(std::string(calc::kAppTitle)),
                       QCoreApplication::translate(
                           "Quotamira",
                           "No s'ha pogut obrir cap navegador. Copia aquesta adreça al teu navegador:\n\n%1")
                           .arg(shown),
                       core::MessageButtons::Ok, dialogParent());
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        runOwned(std::move(box));
    });
}

std::string QtPlatform::scriptedFileChoice(const char* dialog) {
    if (m_fileChoices.empty()) {
        m_log.failures.push_back(std::string(dialog) +
                                 " nobody chose a file for"); // untranslated: the runner's report
        return {};
    }
    std::string path = std::move(m_fileChoices.front());
    m_fileChoices.pop_front();
    return path;
}

namespace {

// The desktop's save dialog, starting in the user's documents with the suggested name; it asks
// before replacing a file that is there already. Empty when cancelled.
QString saveDialog(const QString& title, const QString& filter, const std::string& suggested) {
    const QString start =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(toQt(suggested));
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, start, filter);
}

} // namespace

std::string QtPlatform::chooseHouseholdFile(bool saving) {
    if (m_scripted)
        return scriptedFileChoice(saving ? "a save dialog" : "an open dialog"); // untranslated: ditto
    QWidget* parent = QApplication::activeWindow();
    const QString filter = QCoreApplication::translate("Quotamira", "Fitxers de Quotamira (*.quotamira)");
    const QString path =
        saving ? QFileDialog::getSaveFileName(parent, QCoreApplication::translate("Quotamira", "Desa com a"),
                                              QString(), filter)
               : QFileDialog::getOpenFileName(parent, QCoreApplication::translate("Quotamira", "Obre"),
                                              QString(), filter);
    return path.toStdString();
}

std::string QtPlatform::chooseWorkbookFile(const std::string& suggested) {
    if (m_scripted) return scriptedFileChoice("a workbook save dialog"); // untranslated: the runner's report
    QString path =
        saveDialog(QCoreApplication::translate("Quotamira", "Desa el full de càlcul com a"),
                   QCoreApplication::translate("Quotamira", "Fulls de càlcul (*.xlsx)"), suggested);
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QLatin1String(".xlsx");
    return path.toStdString();
}

std::string QtPlatform::copyWorkbook(const std::string& from, const std::string& to) {
    QFile source(QFile::decodeName(QByteArray::fromStdString(from)));
    if (!source.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("Quotamira", "No s'ha pogut llegir el full de càlcul %1: %2")
            .arg(QFile::decodeName(QByteArray::fromStdString(from)), source.errorString())
            .toStdString();
    const QString target = QFile::decodeName(QByteArray::fromStdString(to));
    const QString why = files::saveBytes(target, source.readAll());
    if (why.isEmpty()) return {};
    return QCoreApplication::translate("Quotamira", "No s'ha pogut desar el full de càlcul «%1». %2")
        .arg(target, why)
        .toStdString();
}

std::string QtPlatform::choosePdfFile(const std::string& suggested) {
    if (m_scripted) return scriptedFileChoice("a PDF save dialog"); // untranslated: the runner's report
    return saveDialog(QCoreApplication::translate("Quotamira", "Desa en PDF"),
                      QCoreApplication::translate("Quotamira", "Documents PDF (*.pdf)"), suggested)
        .toStdString();
}

std::string QtPlatform::newWorkbookPath(const std::string& step) {
    if (m_scripted && !m_workbooksDir.isEmpty()) {
        QDir().mkpath(m_workbooksDir);
        const QString path = QDir(m_workbooksDir)
                                 .filePath(QString::number(m_firstWorkbook + int(m_log.workbooks.size())) +
                                           QStringLiteral(".xlsx"));
        m_log.workbooks.push_back(path.toStdString());
        return path.toStdString();
    }
    // A private folder (mode 0700) under the user's runtime folder, else under the temporary
    // directory, and a name never taken twice; a folder that cannot be made private is an error
    // the report frame tells the user.
    const std::string path = reports::workbookPath(reports::privateFolder(), step).string();
    if (m_scripted) m_log.workbooks.push_back(path);
    return path;
}

void QtPlatform::openWorkbook(const std::string& path, std::function<void(core::OpenFailure)> failed) {
    if (m_scripted && m_opener.isEmpty()) return; // written, never handed to the desktop
    // The desktop gets the very file written: an absolute name that converts back to the same
    // bytes (a name that is not UTF-8 would name another file, or none).
    const QByteArray bytes = QByteArray::fromStdString(path);
    const QString file = QFile::decodeName(bytes);
    if (!QDir::isAbsolutePath(file) || QFile::encodeName(file) != bytes)
        return failed(core::OpenFailure::NotOpened);
    startOpener(file, std::move(failed));
}

void QtPlatform::startOpener(const QString& target, std::function<void(core::OpenFailure)> failed) {
    const QString opener =
        m_opener.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-open")) : m_opener;
    if (opener.isEmpty()) {
        const QUrl url = QDir::isAbsolutePath(target) ? QUrl::fromLocalFile(target) : QUrl(target);
        if (!QDesktopServices::openUrl(url)) failed(core::OpenFailure::NoApplication);
        return;
    }
    // The opener is run directly, no shell in between, and heard when it ends: asking the
    // desktop to open the file only says that the opener started.
    auto* process = new QProcess(m_openers.get());
    process->setProgram(opener);
    process->setArguments({target});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [this, process, failed](int status, QProcess::ExitStatus how) {
                         process->deleteLater();
                         --m_pendingOpeners;
                         if (how == QProcess::NormalExit && status == 0) return;
                         failed(how == QProcess::NormalExit && status == 3 ? core::OpenFailure::NoApplication
                                                                           : core::OpenFailure::NotOpened);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [this, process, failed](QProcess::ProcessError e) {
                         if (e != QProcess::FailedToStart) return; // a crash ends in finished
                         process->deleteLater();
                         --m_pendingOpeners;
                         failed(core::OpenFailure::NoApplication);
                     });
    ++m_pendingOpeners;
    process->start();
}

void QtPlatform::quit() {
    if (m_windows) m_windows->closeAll();
    if (m_scripted) {
        m_log.ended = true;
        return;
    }
    QCoreApplication::exit(0);
}

} // namespace shell
