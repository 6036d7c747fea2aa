// A schedule grid as a table model: rows of five cell texts and colours, read straight from the
// model grid. No item or widget per cell, so a grid of 32 767 terms costs nothing until drawn.
#pragma once

#include "core/controls.h"

#include <QAbstractTableModel>

namespace shell {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 5;

    explicit GridModel(const core::Grid* grid, QObject* parent = nullptr);

    // The model grid was refilled: views start again from its rows.
    void reload();
    // The model grid is going away: the table becomes empty.
    void detach();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const core::Grid* m_grid;
};

} // namespace shell
