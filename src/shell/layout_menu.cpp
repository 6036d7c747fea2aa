// The start-up splash and the main menu.
#include "layouts.h"
#include "screens/menu_names.h"

#include "pictures.h"
#include "quotamira_facts.h"
#include "screens/menu.h"
#include "window_manager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

namespace {

// The splash waits its interval, or a key, then hands over to the main menu (once).
class SplashWidget : public QWidget {
public:
    SplashWidget(core::Window& model, WindowManager& wm)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
        , m_model(model)
        , m_app(wm.app()) {
        setFocusPolicy(Qt::StrongFocus);
        m_timer.setSingleShot(true);
        m_timer.setInterval(wm.splashInterval());
        connect(&m_timer, &QTimer::timeout, this, [this] { finish(); });
    }

protected:
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        if (!m_started) {
            m_started = true;
            m_timer.start();
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        e->accept();
        finish();
    }

private:
    void finish() {
        m_timer.stop();
        core::Window& model = m_model;
        core::App& app = m_app;
        app.tick([&model, &app] {
            if (auto* splash = dynamic_cast<screens::FrmSplash*>(&model)) {
                splash->proceed();
            } else {
                app.open(::Form2::kWindow);
                app.destroy(model);
            }
        });
    }

    core::Window& m_model;
    core::App& m_app;
    QTimer m_timer;
    bool m_started = false;
};

QLabel* labelOrCaption(const core::Window& window, const char* name, const QString& text, QWidget* parent) {
    if (window.find(name)) return labelFor(window, name, parent);
    return caption(text, parent);
}

} // namespace

QWidget* buildSplash(core::Window& window, WindowManager& wm) {
    auto* top = new SplashWidget(window, wm);
    paintBackground(top, Qt::white);
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(24, 24, 24, 18);
    layout->setSpacing(10);

    auto* illustration = new Picture(picturePath("splash.svg"), top);
    illustration->setPreferredWidth(400);
    illustration->setFixedSize(illustration->sizeHint());
    layout->addWidget(illustration, 0, Qt::AlignHCenter);

    QLabel* title = labelOrCaption(window, frmSplash::lblTitol, QStringLiteral("QUOTAMIRA"), top);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2.6);
    big.setBold(true);
    big.setLetterSpacing(QFont::PercentageSpacing, 110);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* strip = new Picture(picturePath("tira.svg"), top);
    strip->setPreferredWidth(288);
    strip->setFixedSize(strip->sizeHint());
    layout->addWidget(strip, 0, Qt::AlignHCenter);

    QLabel* version = labelOrCaption(
        window, frmSplash::lblVersio,
        QCoreApplication::translate("frmSplash", "Versió %1").arg(QStringLiteral(QUOTAMIRA_VERSION)), top);
    version->setEnabled(false); // greyed, as a version note is
    version->setAlignment(Qt::AlignRight);
    layout->addWidget(version);
    return top;
}

QWidget* buildMainMenu(core::Window& window, WindowManager& wm) {
    auto* top = new QWidget;
    paintBackground(top, QColor(0xF4, 0xF8, 0xFF));
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    // Left to right as the user reads them: instructions, the five steps, help, links, leave.
    for (const char* name :
         {::Form2::Image7, ::Form2::Image6, ::Form2::Image4, ::Form2::Image5, ::Form2::Image15,
          ::Form2::Image16, ::Form2::Image2, ::Form2::Image9, ::Form2::Image3})
        row->addWidget(pictureButtonFor(window, name, top, 48));
    row->addStretch(1);
    // The language, in the corner the buttons leave free: nothing the menu always had moves.
    if (window.find(screens::Form2::kLanguageChoice)) {
        auto* language = new QComboBox(top);
        language->setObjectName(QString::fromLatin1(screens::Form2::kLanguageChoice));
        language->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        row->addWidget(language, 0, Qt::AlignTop);
    }
    layout->addLayout(row);

    auto* illustration = new Picture(picturePath("menu.svg"), top);
    illustration->setPreferredWidth(640);
    illustration->setMinimumSize(illustration->sizeHint());
    layout->addWidget(illustration, 1);
    // The windows that weigh the options under other conditions, in the picture's top right
    // corner: the rows around it keep their room and their place at any font size.
    {
        auto* over = new QVBoxLayout(illustration);
        over->setContentsMargins(8, 8, 8, 8);
        auto* more = new QHBoxLayout;
        more->setSpacing(6);
        more->addStretch(1);
        more->addWidget(commandButtonFor(window, ::Form2::cmdEstres, illustration));
        over->addLayout(more);
        over->addStretch(1);
    }

    // The household file, below everything the menu has always shown.
    auto* files = new QHBoxLayout;
    files->setSpacing(6);
    for (const char* name :
         {screens::Form2::kSaveButton, screens::Form2::kSaveAsButton, screens::Form2::kOpenButton})
        files->addWidget(commandButtonFor(window, name, top));
    files->addStretch(1);
    // The comparison on the right, under the picture: no button of the rows above moves. The savings
    // window beside it, on its left.
    files->addWidget(commandButtonFor(window, ::Form2::cmdEstalvis, top));
    files->addWidget(commandButtonFor(window, ::Form2::cmdComparativa, top));
    layout->addLayout(files);
    // From any window of the program: the main menu is never hidden, so its shortcuts always hold.
    static constexpr std::pair<QKeyCombination, const char*> kShortcuts[] = {
        {Qt::CTRL | Qt::Key_S, screens::Form2::kSaveButton},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, screens::Form2::kSaveAsButton},
        {Qt::CTRL | Qt::Key_O, screens::Form2::kOpenButton},
    };
    for (const auto& [keys, name] : kShortcuts) {
        auto* shortcut = new QShortcut(QKeySequence(keys), top);
        shortcut->setContext(Qt::ApplicationShortcut);
        core::Button& button = window.button(name);
        core::App& app = wm.app();
        QObject::connect(shortcut, &QShortcut::activated, top, [&app, &button] { app.userClicks(button); });
    }
    return top;
}

} // namespace shell
