// The view of a schedule grid: the headings stay in sight as a header while the terms scroll, rows
// can be selected one by one or in ranges, and Ctrl+C or the context menu's "Copia" put the
// selection on the clipboard as tab-separated lines of the figures as shown, which a spreadsheet
// takes as numbers. Amounts are shown grouped, at two decimals, right-aligned; the model's texts
// are left as they are.
#pragma once

#include <QItemSelection>
#include <QTableView>

class QAction;

namespace shell {

// The cells of the selected rows and columns, as shown, one line per row (each ending in a line
// feed), cells separated by tabs; rows and columns in the model's order.
QString tabSeparatedText(const QAbstractItemModel& model, const QItemSelection& selection);

class ScheduleView : public QTableView {
    Q_OBJECT
public:
    explicit ScheduleView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QAction* copyAction() const { return m_copy; }
    // Puts the selection on the clipboard; nothing selected leaves the clipboard alone.
    void copySelection();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void hideHeadingRow();

    QAction* m_copy;
    QAbstractItemModel* m_headings; // the headings alone, for the header
};

} // namespace shell
