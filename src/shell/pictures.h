// The program's pictures: the one each picture button shows, the decorative ones, and the two
// widgets that draw them. A picture that is not there draws nothing; the program works the same.
#pragma once

#include <QString>
#include <QToolButton>
#include <QWidget>

#include <string>

class QSvgRenderer;

namespace shell {

// Resource path of the picture of a window's picture button ("Form2", "Image6"), or empty.
QString pictureFor(const std::string& window, const std::string& control);
// Resource path of a picture by file name ("tira.svg").
QString picturePath(const char* file);

// A picture that only decorates: drawn to fit, its proportions kept, the normal pointer.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(const QString& path, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    void setPreferredWidth(int w) {
        m_preferredWidth = w;
        updateGeometry();
    }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSvgRenderer* m_renderer;
    int m_preferredWidth = 0;
};

// A picture that acts as a button: tooltip (also its accessible name), pointing hand, a light
// frame under the mouse and a strong focus ring from the keyboard, where Enter acts as Space
// does. With reactOnPress it acts on the mouse press itself.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    explicit PictureButton(const QString& path, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    void setPictureSize(int side) {
        m_side = side;
        updateGeometry();
    }
    void setReactOnPress(bool on) { m_reactOnPress = on; }
    bool reactOnPress() const { return m_reactOnPress; }

signals:
    // The button's action: a completed click, or the press itself with reactOnPress.
    void activated();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QSvgRenderer* m_renderer;
    int m_side = 48;
    bool m_hover = false;
    bool m_reactOnPress = false;
};

} // namespace shell
