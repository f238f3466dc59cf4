// VariableModel and VariableGrid.
#include "workbench/variable_grid.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>

#include "host/codepage.h"

namespace tavi {
namespace {
// The table holds Windows-1251 text; it is turned into UTF-8 before becoming a QString.
QString Shown(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }
}  // namespace

VariableModel::VariableModel(VariableTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {
  // Row 0 of the table is the header, so the model shows one row fewer and model row r is table
  // row r + 1.
  shownRows_ = static_cast<int>(table_.RowCount()) - 1;
  // With the version seen now, Refresh does nothing until the table changes.
  seenVersion_ = table_.Version();
}

int VariableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int VariableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant VariableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const size_t row = static_cast<size_t>(index.row()) + 1;
  // The table may have shrunk since the last refresh: such rows show nothing until then.
  if (row >= table_.RowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return Shown(index.column() == 0 ? table_.Name(row) : table_.Value(row));
    case Qt::BackgroundRole:
      // highlighted_ holds table row numbers, which is why the shifted row is tested.
      if (IsHighlighted(static_cast<int>(row))) return QBrush(QColor(255, 160, 60));
      return {};
    default:
      return {};
  }
}

QVariant VariableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 1) return {};
  // The column titles come from the table's header row 0.
  return Shown(section == 0 ? table_.Name(0) : table_.Value(0));
}

void VariableModel::Refresh() {
  // An unchanged version makes Refresh cost almost nothing.
  if (table_.Version() == seenVersion_) return;
  seenVersion_ = table_.Version();
  const int rows = static_cast<int>(table_.RowCount()) - 1;
  // Rows come and go only at the end: 5 shown rows against a table of 4 rows (3 to show) removes
  // model rows 3 to 4; the count changes between the begin and end calls, as the view expects.
  if (rows < shownRows_) {
    beginRemoveRows(QModelIndex(), rows, shownRows_ - 1);
    shownRows_ = rows;
    endRemoveRows();
  } else if (rows > shownRows_) {
    beginInsertRows(QModelIndex(), shownRows_, rows - 1);
    shownRows_ = rows;
    endInsertRows();
  }
  // A new batch of changed rows replaces the old highlight and restarts its clock.
  const std::vector<size_t> changed = table_.TakeChangedRows();
  if (!changed.empty()) {
    highlighted_.clear();
    for (size_t row : changed) highlighted_.insert(static_cast<int>(row));
    highlightClock_.start();
  }
  // Values may have changed anywhere; the view repaints only the rows it shows.
  if (shownRows_ > 0) emit dataChanged(index(0, 0), index(shownRows_ - 1, 1));
}

// True while highlights are younger than kHighlightMs; once they expire they are cleared, only the
// backgrounds are repainted, and the result is false.
bool VariableModel::FadeHighlights() {
  if (highlighted_.empty()) return false;
  if (highlightClock_.elapsed() < kHighlightMs) return true;
  highlighted_.clear();
  if (shownRows_ > 0) emit dataChanged(index(0, 0), index(shownRows_ - 1, 1), {Qt::BackgroundRole});
  return false;
}

VariableGrid::VariableGrid(VariableTable& table, QWidget* parent) : QTableView(parent), model_(table, this) {
  // The model is a member, so the grid owns it for the grid's whole life.
  setModel(&model_);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::yellow);
  colours.setColor(QPalette::Window, Qt::yellow);
  setPalette(colours);
  setAutoFillBackground(true);
  setFrameShape(QFrame::Box);
  setShowGrid(true);
  setWordWrap(false);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // The grid is read only; cells can be selected, many at a time, but never edited.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalHeader()->hide();
  // Fixed row heights keep a grid of a million rows fast.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Each row is the font's height plus 4 pixels.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setDefaultSectionSize(100);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace tavi
