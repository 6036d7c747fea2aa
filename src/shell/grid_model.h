// A grid as a table model: rows of cell texts and colours, read straight from the
// model grid. No item or widget per cell, so a grid of 32 767 terms costs nothing until drawn.
// The display role keeps the model's texts (what the workbooks copy); ShownRole is the form a
// reader sees, with figures grouped and at two decimals. Row 0 holds the headings and is also
// given as the horizontal header, so that a view can keep them in sight.
#pragma once

#include "core/controls.h"

#include <QAbstractTableModel>

#include <string_view>

namespace shell {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The headings row of a filled grid.
    static constexpr int kHeadingRow = 0;
    enum Role { ShownRole = Qt::UserRole + 1 };

    explicit GridModel(const core::Grid* grid, QObject* parent = nullptr);

    // The model grid was refilled: views start again from its rows.
    void reload();
    // The model grid is going away: the table becomes empty.
    void detach();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const core::Grid* m_grid;
};

// A cell as a reader sees it: the amounts of columns 1 to 4 grouped by thousands with two decimals
// ("152.250,66"); term numbers, headings, captions and blanks as they are.
QString shownCellText(std::string_view text, int column);

} // namespace shell
