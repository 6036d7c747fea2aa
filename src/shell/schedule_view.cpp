#include "schedule_view.h"

#include "grid_model.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QStyledItemDelegate>

#include <array>
#include <vector>

namespace shell {

namespace {

// Draws each cell in its shown form; the model keeps its own texts.
class ShownFormDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant shown = index.data(GridModel::ShownRole);
        if (shown.isValid()) option->text = shown.toString();
    }
};

// The headings alone, for the header: the header then knows nothing of the rows, which a header
// over the whole model would follow through every refill of a schedule of any length.
class HeadingsModel : public QAbstractTableModel {
public:
    explicit HeadingsModel(QObject* parent)
        : QAbstractTableModel(parent) {}
    void follow(QAbstractItemModel* source) {
        if (m_source) m_source->disconnect(this);
        beginResetModel();
        m_source = source;
        endResetModel();
        if (!source) return;
        connect(source, &QAbstractItemModel::modelReset, this,
                [this] { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); });
    }
    int rowCount(const QModelIndex&) const override { return 0; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return m_source && !parent.isValid() ? m_source->columnCount() : 0;
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        return m_source ? m_source->headerData(section, orientation, role) : QVariant();
    }

private:
    QPointer<QAbstractItemModel> m_source;
};

} // namespace

QString tabSeparatedText(const QAbstractItemModel& model, const QItemSelection& selection) {
    const int rows = model.rowCount();
    const int columns = std::min(model.columnCount(), 32);
    // Which columns each row has selected: the copy is the rectangle of every selected row and
    // column, a cell outside the selection left empty.
    std::vector<std::uint32_t> selected(std::size_t(std::max(rows, 0)), 0);
    std::uint32_t anyColumn = 0;
    for (const QItemSelectionRange& range : selection) {
        const int left = std::max(range.left(), 0), right = std::min(range.right(), columns - 1);
        std::uint32_t mask = 0;
        for (int c = left; c <= right; ++c)
            mask |= 1u << c;
        for (int r = std::max(range.top(), 0); r <= std::min(range.bottom(), rows - 1); ++r)
            selected[std::size_t(r)] |= mask;
        anyColumn |= mask;
    }
    const QVariant shownRole = model.index(0, 0).data(GridModel::ShownRole);
    const int role = shownRole.isValid() ? int(GridModel::ShownRole) : int(Qt::DisplayRole);
    QString text;
    for (int r = 0; r < rows; ++r) {
        if (!selected[std::size_t(r)]) continue;
        bool first = true;
        for (int c = 0; c < columns; ++c) {
            if (!(anyColumn & (1u << c))) continue;
            if (!first) text += u'\t';
            first = false;
            if (selected[std::size_t(r)] & (1u << c)) text += model.index(r, c).data(role).toString();
        }
        text += u'\n';
    }
    return text;
}

ScheduleView::ScheduleView(QWidget* parent)
    : QTableView(parent)
    , m_copy(new QAction(QCoreApplication::translate("Quotamira", "Copia"), this))
    , m_headings(new HeadingsModel(this)) {
    setItemDelegate(new ShownFormDelegate(this));
    setFocusPolicy(Qt::StrongFocus);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the grid for the next control
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    // Drawn flat, in the headings' orange: the style's shaded sections would fill its picture
    // cache with a new picture at each size the grid takes.
    horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: #FFC080; color: black; border: none;"
        " border-right: 1px solid #C09060; border-bottom: 1px solid #C09060; padding: 2px; }"));

    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetShortcut);
    connect(m_copy, &QAction::triggered, this, &ScheduleView::copySelection);
    addAction(m_copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ScheduleView::setModel(QAbstractItemModel* model) {
    if (this->model()) this->model()->disconnect(this);
    QTableView::setModel(model);
    static_cast<HeadingsModel*>(m_headings)->follow(model);
    horizontalHeader()->setModel(m_headings);
    if (!model) return;
    // Each refill resets the model, and with it the rows the view hides.
    connect(model, &QAbstractItemModel::modelReset, this, &ScheduleView::hideHeadingRow);
    hideHeadingRow();
}

void ScheduleView::hideHeadingRow() {
    if (model() && model()->rowCount() > GridModel::kHeadingRow) setRowHidden(GridModel::kHeadingRow, true);
}

void ScheduleView::copySelection() {
    if (!model() || !selectionModel() || !selectionModel()->hasSelection()) return;
    QApplication::clipboard()->setText(tabSeparatedText(*model(), selectionModel()->selection()));
}

void ScheduleView::keyPressEvent(QKeyEvent* event) {
    // Where the shortcut did not reach (an inactive window), the key still copies the selection,
    // not only the current cell as the base view would.
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace shell
