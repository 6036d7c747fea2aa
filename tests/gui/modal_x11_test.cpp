// The modal help window on a real X server with a window manager (run by run_on_x.sh): opened
// from Step 1 and closed again a few hundred times, as fast as the desktop shows and takes it
// away, by the title bar's close button, by Esc and by its own exit picture. A help window the
// window manager never shows, or one that never goes, would leave every window of the program
// blocked behind it.
#include "screens/info_windows_names.h"
#include "screens/step1_names.h"
#include "shell/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

using shell::Application;

namespace {

xcb_connection_t* x11() {
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = x11();
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootWindow() {
    return xcb_setup_roots_iterator(xcb_get_setup(x11())).data->root;
}

// Whether a window manager runs on the display (it names itself on the root window).
bool windowManagerRuns() {
    xcb_connection_t* c = x11();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, rootWindow(), atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    return reply && xcb_get_property_value_length(reply.get()) == 4;
}

// What the title bar's close button does: the window manager is asked to close the window, and
// sends it WM_DELETE_WINDOW.
void pressTitleBarClose(QWidget* w) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(w->winId());
    event.type = atom("_NET_CLOSE_WINDOW");
    event.data.data32[0] = XCB_CURRENT_TIME;
    event.data.data32[1] = 2; // asked by the user
    xcb_send_event(x11(), 0, rootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(x11());
}

// How the X server sees a window now: mapped or not, and whether the window manager manages it.
QString mapState(QWidget* w) {
    xcb_connection_t* c = x11();
    const auto window = xcb_window_t(w->winId());
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    const xcb_atom_t wmState = atom("WM_STATE");
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> state(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, wmState, 0, 1), nullptr),
        &std::free);
    const int mapped = attributes ? attributes->map_state : -1;
    const int managed = state && xcb_get_property_value_length(state.get()) >= 4
                            ? int(*static_cast<const uint32_t*>(xcb_get_property_value(state.get())))
                            : -1;
    return QStringLiteral("X map state %1, WM_STATE %2").arg(mapped).arg(managed);
}

enum class Way { TitleBar, Escape, ExitPicture };

const char* wayName(Way way) {
    switch (way) {
    case Way::TitleBar:
        return "the title bar's close button";
    case Way::Escape:
        return "Esc";
    case Way::ExitPicture:
        return "the exit picture";
    }
    return "";
}

// How long the desktop may take to show or take away the help window before the program counts
// as frozen; only a hang ever comes near it.
constexpr qint64 kHangMs = 15000;

// Closes the help window the given way once it is up, from inside its modal event loop. The title
// bar can only be pressed once the window manager shows the window; Esc and the exit picture act
// as soon as the window is there, or, with `waitShown`, once it is shown too.
class HelpCloser : public QObject {
public:
    HelpCloser(Application& p, Way way, bool waitShown)
        : m_p(p)
        , m_way(way)
        , m_waitShown(waitShown) {
        m_since.start();
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
    }
    // Empty, or what went wrong.
    QString failure() const { return m_failure; }
    bool acted() const { return m_acted; }

private:
    void look() {
        QWidget* help = m_p.windows().widget(frmMonitor::kWindow);
        const bool up = help && help->isVisible() && QApplication::activeModalWidget() == help;
        const bool shown = up && help->windowHandle() && help->windowHandle()->isExposed();
        if (m_since.elapsed() > kHangMs) {
            m_timer.stop();
            m_failure = QStringLiteral("the help window, closed by %1, was %2 after %3 ms (%4)")
                            .arg(QLatin1String(wayName(m_way)),
                                 !up       ? QStringLiteral("not modal")
                                 : shown   ? QStringLiteral("still shown")
                                 : m_acted ? QStringLiteral("closed but still there")
                                           : QStringLiteral("never shown by the window manager"))
                            .arg(kHangMs)
                            .arg(help ? mapState(help) : QStringLiteral("no window"));
            // Ended from inside, so the test reports instead of hanging.
            if (core::Window* model = m_p.app().existing(frmMonitor::kWindow))
                m_p.platform().closeModal(*model);
            return;
        }
        if (m_acted || !up || ((m_way == Way::TitleBar || m_waitShown) && !shown)) return;
        m_acted = true;
        switch (m_way) {
        case Way::TitleBar:
            pressTitleBarClose(help);
            break;
        case Way::Escape:
            QTest::keyClick(help, Qt::Key_Escape);
            break;
        case Way::ExitPicture:
            QTest::mouseClick(m_p.windows().controlWidget(frmMonitor::kWindow, frmMonitor::Image1),
                              Qt::LeftButton);
            break;
        }
    }

    Application& m_p;
    const Way m_way;
    const bool m_waitShown;
    QTimer m_timer;
    QElapsedTimer m_since;
    QString m_failure;
    bool m_acted = false;
};

} // namespace

class ModalX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void helpOpensAndClosesAgainAndAgain();
};

void ModalX11Test::initTestCase() {
    QVERIFY2(x11(), "not on an X server (run through run_on_x.sh)");
    // The window manager was started beside the test: it frames windows once it runs.
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(), 20000);
}

void ModalX11Test::helpOpensAndClosesAgainAndAgain() {
    Application p(Application::Options{false, QString(), 2000});
    p.app().open(frmPaso1::kWindow);
    QWidget* step = p.windows().widget(frmPaso1::kWindow);
    QWidget* helpButton = p.windows().controlWidget(frmPaso1::kWindow, frmPaso1::Image1);
    QVERIFY(step && helpButton);
    QTRY_VERIFY2_WITH_TIMEOUT(step->windowHandle() && step->windowHandle()->isExposed(),
                              qPrintable(QStringLiteral("Step 1 not shown: ") + mapState(step)), kHangMs);

    constexpr Way kWays[] = {Way::TitleBar, Way::Escape, Way::ExitPicture, Way::Escape, Way::ExitPicture};
    constexpr std::size_t kCycles = 300;
    for (std::size_t cycle = 0; cycle < kCycles; ++cycle) {
        const Way way = kWays[cycle % std::size(kWays)];
        // Esc and the exit picture alternately before and after the window manager shows it.
        HelpCloser closer(p, way, cycle % 2 == 0);
        // The help button acts on the press; the help window's modal loop runs inside it.
        QTest::mousePress(helpButton, Qt::LeftButton);
        QTest::mouseRelease(helpButton, Qt::LeftButton);
        const QByteArray where =
            QByteArray("cycle ") + QByteArray::number(qulonglong(cycle)) + ", closed by " + wayName(way);
        QVERIFY2(closer.failure().isEmpty(), (where + ": " + closer.failure().toUtf8()).constData());
        QVERIFY2(closer.acted(), (where + ": the help window never came up").constData());
        QVERIFY2(!p.app().existing(frmMonitor::kWindow), where.constData());
        QVERIFY2(QApplication::activeModalWidget() == nullptr, where.constData());
        QVERIFY2(p.app().module1().PasoAyuda.empty(), where.constData());
        QVERIFY2(p.app().active() == p.app().existing(frmPaso1::kWindow), where.constData());
    }
}

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    shell::setUpApplication();
    ModalX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "modal_x11_test.moc"
