// The Vars grid: a table view over the session's VariableTable. The model reads the table
// itself; it holds no copies. A run changes the table at full speed, and the view catches up
// when Refresh is called (at the window's message pumps), by the table's version.
#pragma once

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QTableView>
#include <cstdint>
#include <unordered_set>

#include "expressions/variable_table.h"

namespace tavi {

class VariableModel : public QAbstractTableModel {
 public:
  explicit VariableModel(VariableTable& table, QObject* parent = nullptr);

  // Rows of the model are the grid's rows below its header row (row 0 of the table), whose
  // texts are the header of the view.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Brings the view up to the table when its version moved; the rows changed since the last
  // call are highlighted for a moment. Cheap when nothing changed.
  void Refresh();
  // Drops highlights older than the highlight time; true while any is left.
  bool FadeHighlights();
  bool IsHighlighted(int tableRow) const { return highlighted_.count(tableRow) > 0; }

  static constexpr int kHighlightMs = 700;

 private:
  VariableTable& table_;
  int shownRows_ = 0;
  uint64_t seenVersion_ = UINT64_MAX;
  std::unordered_set<int> highlighted_;  // table rows
  QElapsedTimer highlightClock_;
};

// The yellow grid with its fixed header row, grid lines, resizable columns and a vertical
// scroll bar.
class VariableGrid : public QTableView {
 public:
  VariableGrid(VariableTable& table, QWidget* parent);
  VariableModel& Model() { return model_; }

 private:
  VariableModel model_;
};

}  // namespace tavi
