#include "grid_model.h"

#include "calc/amounts.h"
#include "calc/figure_text.h"

#include <QBrush>
#include <QColor>

#include <cctype>

namespace shell {

namespace {

// A figure's text starts with a digit or a sign; anything else in a cell is words.
bool startsAsFigure(std::string_view text) {
    return !text.empty() && (std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' ||
                             text.front() == '+');
}

} // namespace

GridModel::GridModel(const core::Grid* grid, QObject* parent)
    : QAbstractTableModel(parent)
    , m_grid(grid) {}

void GridModel::reload() {
    beginResetModel();
    endResetModel();
}

void GridModel::detach() {
    beginResetModel();
    m_grid = nullptr;
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_grid) return 0;
    return m_grid->rows();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_grid ? 0 : m_grid->columns();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!m_grid || !index.isValid() || index.row() >= m_grid->rows() || index.column() >= m_grid->columns())
        return {};
    const core::Cell& cell = m_grid->cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(cell.text);
    case ShownRole:
    case Qt::AccessibleTextRole: // a screen reader says the figure as the view shows it
        return shownCellText(cell.text, index.column());
    case Qt::AccessibleDescriptionRole: // what a painted cell's colour means, in words
        if (!cell.description.empty()) return QString::fromStdString(cell.description);
        return {};
    case Qt::BackgroundRole:
        if (cell.color) return QBrush(QColor::fromRgb(QRgb(*cell.color)));
        return {};
    case Qt::TextAlignmentRole: {
        // Figures to the right, words to the left, as a grid aligns them by default.
        const bool figure = startsAsFigure(cell.text) || cell.text == calc::kNoFigure; // or one not given
        return int((figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (!m_grid || m_grid->rows() <= kHeadingRow) return QString();
    return QString::fromStdString(m_grid->cell(kHeadingRow, section).text);
}

QString shownCellText(std::string_view text, int column) {
    if (column == 0 || text.empty()) return QString::fromUtf8(text.data(), qsizetype(text.size()));
    // A signed difference ("+12,50") is shown as written: rewritten, it would lose its "+".
    const bool figure = startsAsFigure(text) && text.front() != '+';
    const std::optional<double> value = figure ? calc::tryLeerImporte(text) : std::nullopt;
    if (!value) return QString::fromUtf8(text.data(), qsizetype(text.size()));
    return QString::fromStdString(calc::WriteAmount(*value));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace shell
