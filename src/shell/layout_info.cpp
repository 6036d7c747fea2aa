// The windows that only inform: instructions, per-screen help, general help and links.
#include "language.h"
#include "layout_parts.h"
#include "layouts.h"
#include "pictures.h"
#include "screens/info_windows_names.h"
#include "units.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace shell {

namespace {

QString helpText(const char* file) {
    QFile f(helpPagePath(QString::fromLatin1(file)));
    if (!f.open(QIODevice::ReadOnly)) return {}; // a missing text shows an empty viewer
    return QString::fromUtf8(f.readAll());
}

// A read-only viewer of one of the program's formatted texts. With fitted, it asks for the height
// its text takes at the width it gets, so that a frame around it is sized to the text.
class TextViewer : public QTextBrowser {
public:
    TextViewer(const char* file, const char* name, const QString& spoken, QWidget* parent,
               bool fitted = false)
        : QTextBrowser(parent)
        , m_fitted(fitted) {
        setObjectName(QString::fromLatin1(name));
        setAccessibleName(spoken);
        setReadOnly(true);
        setOpenLinks(false);
        setHtml(helpText(file));
        if (fitted) {
            setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
    }

    bool hasHeightForWidth() const override { return m_fitted; }
    int heightForWidth(int width) const override {
        const int frame = 2 * frameWidth();
        QTextDocument* doc = document()->clone();
        doc->setTextWidth(width - frame);
        const int h = int(std::ceil(doc->size().height())) + frame + 2;
        delete doc;
        return h;
    }
    QSize sizeHint() const override {
        if (!m_fitted) return QTextBrowser::sizeHint();
        const int w = QTextBrowser::sizeHint().width();
        return {w, heightForWidth(w)};
    }

private:
    bool m_fitted;
};

// Transparent: the viewer shows the window's background picture behind its text.
void seeThrough(QTextBrowser* viewer) {
    viewer->setFrameShape(QFrame::NoFrame);
    viewer->viewport()->setAutoFillBackground(false);
    viewer->setAutoFillBackground(false);
    viewer->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
}

// The rounded frame that borders the explanation shown in the instructions window.
class RoundedFrame : public QWidget {
public:
    RoundedFrame(const char* name, QWidget* parent)
        : QWidget(parent) {
        setObjectName(QString::fromLatin1(name));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x26, 0x46, 0x53), 2));
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 14, 14);
    }
};

// Frame2 of the instructions window: the explanations lie at one place, one shown at a time,
// each in its rounded frame sized to its text. The panel is as tall as the longest of them at its
// width, so that choosing another never moves the rest of the window.
class ExplanationPanel : public QFrame {
public:
    static constexpr int kMargin = 12;
    static constexpr int kPadding = 10; // between a rounded frame and its text

    explicit ExplanationPanel(QWidget* parent)
        : QFrame(parent) {
        setObjectName(QLatin1String(frmPresentacion2::Frame2));
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Raised);
        setLineWidth(2);
    }
    void add(QWidget* frame, TextViewer* viewer) { m_items.push_back({frame, viewer}); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        int tallest = 0;
        for (auto [frame, viewer] : m_items)
            tallest = std::max(tallest, frameHeight(viewer, innerWidth(width)));
        return tallest + 2 * (frameWidth() + kMargin);
    }
    QSize sizeHint() const override { return {480, heightForWidth(480)}; }
    // Its height follows its width through heightForWidth, not a minimum taken at some narrow width.
    QSize minimumSizeHint() const override { return {240, 0}; }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QFrame::resizeEvent(e);
        const int inner = innerWidth(width());
        const int origin = frameWidth() + kMargin;
        for (auto [frame, viewer] : m_items)
            frame->setGeometry(origin, origin, inner, frameHeight(viewer, inner));
    }

private:
    int innerWidth(int width) const { return width - 2 * (frameWidth() + kMargin); }
    static int frameHeight(const TextViewer* viewer, int width) {
        return viewer->heightForWidth(width - 2 * kPadding) + 2 * kPadding;
    }

    std::vector<std::pair<QWidget*, TextViewer*>> m_items;
};

// A picture stretched over its whole widget, whatever the widget's proportions.
class Backdrop : public QWidget {
public:
    Backdrop(const char* file, const char* name, QWidget* parent)
        : QWidget(parent)
        , m_renderer(new QSvgRenderer(picturePath(file), this)) {
        setObjectName(QString::fromLatin1(name));
        m_renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_renderer->isValid()) return;
        QPainter p(this);
        m_renderer->render(&p, QRectF(rect()));
    }

private:
    QSvgRenderer* m_renderer;
};

// A bare clickable area over a picture: it draws nothing but the focus ring; the picture under it
// shows what it does, and its name says it to a screen reader. Tab reaches it and Space presses it.
class BareArea : public QAbstractButton {
public:
    BareArea(const char* name, const QString& spoken, QWidget* parent)
        : QAbstractButton(parent) {
        setObjectName(QString::fromLatin1(name));
        setAccessibleName(spoken);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

// The per-screen help window: children placed at fixed fractions of the window, which is the
// background picture's shape, so that each lies over its part of the picture at any size.
class ProportionalWindow : public QWidget {
public:
    void place(QWidget* child, const QRectF& fraction) { m_children.push_back({child, fraction}); }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        for (auto& [child, f] : m_children)
            child->setGeometry(
                QRectF(f.x() * width(), f.y() * height(), f.width() * width(), f.height() * height())
                    .toRect());
    }

private:
    std::vector<std::pair<QWidget*, QRectF>> m_children;
};

// A window size designed at 96 dots per inch, grown with the text at larger resolutions.
QSize scaled(const QWidget* w, int width, int height) {
    const qreal k = std::max<qreal>(1, logicalDpi(w) / 96.0);
    return {int(width * k), int(height * k)};
}

QPushButton* link(const core::Window& window, const char* name, QWidget* parent) {
    QPushButton* b = commandButtonFor(window, name, parent);
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral(
        "QPushButton { color: #0000EE; text-decoration: underline; border: 2px solid transparent;"
        " background: transparent; text-align: left; padding: 2px 4px; }"
        "QPushButton:hover { color: #0000AA; }"
        "QPushButton:focus { border: 2px solid #0000EE; }"));
    // Enter follows the link as Space does.
    b->setAutoDefault(true);
    return b;
}

} // namespace

QWidget* buildInstructions(core::Window& window, WindowManager&) {
    auto* top = new QWidget;
    closesOnEscape(top);
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(10);

    (void)window.label(frmPresentacion2::Text1);
    auto* intro = new TextViewer("presentacio_intro.html", frmPresentacion2::Text1,
                                 QCoreApplication::translate("frmPresentacion2", "Presentació"), top, true);
    parts::keepTallEnough(intro);
    layout->addWidget(intro);

    // The main menu's pictures; each shows its explanation in the panel below.
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch(1);
    for (const char* picture : frmPresentacion2::kPictures)
        row->addWidget(pictureButtonFor(window, picture, top, 48));
    row->addStretch(1);
    layout->addLayout(row);

    // Frame2: the seven explanations at one place, each in its rounded frame sized to its text.
    auto* panel = new ExplanationPanel(top);
    parts::keepTallEnough(panel);
    for (int k = 1; k <= 7; ++k) {
        const std::string shape = frmPresentacion2::kFrames[std::size_t(k - 1)];
        const std::string text = frmPresentacion2::kExplanations[std::size_t(k - 1)];
        (void)window.label(shape);
        (void)window.label(text);
        auto* frame = new RoundedFrame(shape.c_str(), panel);
        auto* inner = new QVBoxLayout(frame);
        const int pad = ExplanationPanel::kPadding;
        inner->setContentsMargins(pad, pad, pad, pad);
        const std::string file = "presentacio_txt" + std::to_string(k) + ".html";
        // Each explanation is named after the picture that shows it.
        const QString about =
            QString::fromStdString(window.button(frmPresentacion2::kPictures[std::size_t(k - 1)]).tooltip());
        auto* viewer = new TextViewer(
            file.c_str(), text.c_str(),
            QCoreApplication::translate("frmPresentacion2", "Explicació: %1").arg(about), frame, true);
        seeThrough(viewer);
        inner->addWidget(viewer);
        panel->add(frame, viewer);
    }
    layout->addWidget(panel);
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    QWidget* firstStep = pictureButtonFor(window, frmPresentacion2::Image11, top, 40);
    // Its tooltip is also the first picture's, which only explains: this one opens the screen.
    firstStep->setAccessibleName(
        QCoreApplication::translate("frmPresentacion2", "Obre la pantalla 1: %1")
            .arg(QString::fromStdString(window.button(frmPresentacion2::Image11).tooltip())));
    bottom->addWidget(firstStep);
    bottom->addWidget(pictureButtonFor(window, frmPresentacion2::Image12, top, 40));
    layout->addLayout(bottom);

    // As wide as designed, and as tall as the texts need at that width.
    const int width = scaled(top, 720, 0).width();
    top->setMinimumWidth(width);
    top->resize(width, layout->totalHeightForWidth(width));
    return top;
}

QWidget* buildScreenHelp(core::Window& window, WindowManager&) {
    auto* top = new ProportionalWindow;
    closesOnEscape(top);
    (void)window.label(frmMonitor::Image2);
    auto* backdrop = new Backdrop("monitor_fons.svg", frmMonitor::Image2, top);
    top->place(backdrop, {0, 0, 1, 1});

    // The texts over the picture's lined page, one shown: the one of the screen that asked.
    static constexpr std::array kHelpFiles = {"monitor_paso1.html", "monitor_paso2.html",
                                              "monitor_paso3.html", "monitor_paso4.html",
                                              "monitor_paso5.html"};
    for (int k = 1; k <= 5; ++k) {
        const std::string name = frmMonitor::kStepHelp[std::size_t(k - 1)];
        (void)window.label(name);
        auto* viewer =
            new TextViewer(kHelpFiles[std::size_t(k - 1)], name.c_str(),
                           QCoreApplication::translate("frmMonitor", "Ajuda del pas %1").arg(k), top);
        seeThrough(viewer);
        top->place(viewer, {100.0 / 800, 110.0 / 600, 600.0 / 800, 390.0 / 600});
    }
    // The help of the windows that weigh the options, over the same page.
    struct WindowHelp {
        const char* file;
        const char* name;
        QString spoken;
    };
    const WindowHelp kWindowHelp[] = {
        {"monitor_comparativa.html", frmMonitor::txtComparativa,
         QCoreApplication::translate("frmMonitor", "Ajuda de la comparativa")},
        {"monitor_estres.html", frmMonitor::txtEstres,
         QCoreApplication::translate("frmMonitor", "Ajuda de la prova de pujada de tipus")},
        {"monitor_estalvis.html", frmMonitor::txtEstalvis,
         QCoreApplication::translate("frmMonitor", "Ajuda per avançar pagaments")},
    };
    for (const WindowHelp& help : kWindowHelp) {
        (void)window.label(help.name);
        auto* viewer = new TextViewer(help.file, help.name, help.spoken, top);
        seeThrough(viewer);
        top->place(viewer, {100.0 / 800, 110.0 / 600, 600.0 / 800, 390.0 / 600});
    }

    // The close badge drawn at the bottom right of the picture.
    (void)window.button(frmMonitor::Image1);
    auto* close =
        new BareArea(frmMonitor::Image1, QCoreApplication::translate("frmMonitor", "Tanca l'ajuda"), top);
    top->place(close, {0.85, 0.82, 0.15, 0.18});
    close->raise();

    top->setFixedSize(scaled(top, 720, 540));
    return top;
}

QWidget* buildGeneralHelp(core::Window& window, WindowManager&) {
    auto* top = new QWidget;
    closesOnEscape(top);
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(10, 10, 10, 8);
    layout->setSpacing(8);
    (void)window.label(frmAyuda::Text1);
    auto* text =
        new TextViewer("ajuda.html", frmAyuda::Text1, QCoreApplication::translate("frmAyuda", "Ajuda"), top);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(text, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(pictureButtonFor(window, frmAyuda::Image8, top, 40));
    layout->addLayout(bottom);
    top->resize(scaled(top, 640, 520));
    return top;
}

QWidget* buildLinks(core::Window& window, WindowManager&) {
    auto* top = new QWidget;
    closesOnEscape(top);
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(20, 16, 20, 10);
    layout->setSpacing(6);

    QLabel* heading = labelFor(window, frmLinks::Label1, top);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.1);
    heading->setFont(f);
    layout->addWidget(heading);
    layout->addSpacing(6);

    for (const char* name : {frmLinks::Label2, frmLinks::Label3, frmLinks::Label4})
        layout->addWidget(link(window, name, top), 0, Qt::AlignLeft);
    layout->addSpacing(10);

    auto* bottom = new QHBoxLayout;
    auto* strip = new Picture(picturePath("tira.svg"), top);
    strip->setPreferredWidth(216);
    strip->setFixedSize(strip->sizeHint());
    bottom->addStretch(1);
    bottom->addWidget(strip, 0, Qt::AlignVCenter);
    bottom->addStretch(1);
    bottom->addWidget(pictureButtonFor(window, frmLinks::Image8, top, 40));
    layout->addLayout(bottom);
    return top;
}

} // namespace shell
