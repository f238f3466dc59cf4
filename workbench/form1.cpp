// TForm1: creation of the window and its controls, start-up, the layout rules, the views
// and panels, the splitter, the auxiliary grid, the menu button, runs and closing.
#include "workbench/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include "expressions/messages.h"
#include "host/codepage.h"
#include "interpreter/form_close.h"
#include "interpreter/run_loop.h"
#include "workbench/help/help_reference.h"
#include "workbench/media/beep_player.h"
#include "workbench/media/media_player.h"
#include "workbench/picture_view.h"
#include "workbench/program_editor.h"
#include "workbench/speed_button.h"
#include "workbench/syntax_highlighter.h"
#include "workbench/variable_grid.h"

// The toolbar pictures live in a static library: the loader registers them by name.
static void RegisterToolbarResource() { Q_INIT_RESOURCE(toolbar); }

namespace tavi {
namespace {

// TForm1 builds its toolbar, work area and menu in the constructor, links the controls to their
// handlers, then runs FormCreate and FormResize once. After the first showing, FormActivate either
// starts a new project or loads the project named by the arguments and restarts TmBeg. The tick of
// TmBeg runs the project through RunInWindow. The editor, picture panel, help list and variable
// grid share the client area. FormResize, the help toggle and the splitter drag each size the
// editor and then give the picture panel the editor's width.
constexpr int kDesignClientWidth = 442;
constexpr int kDesignClientHeight = 326;
constexpr const char* kVersion = "5.05";

// Turns a code-page string into a QString through UTF-8; the help items and the line label go
// through it.
QString Shown(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }

// The window, the help list, the pause button and the line label use this bold monospace face,
// mapped from the design family name; only the pixel size varies.
QFont WindowFont(int pixels) {
  QFont font(MapFontFamily(QStringLiteral("Courier New Cyr")));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

}  // namespace

// The order matters. The session must exist before CreateWorkArea hands its variable table to the
// grid, the controls must exist before ConnectHandlers links them, and FormResize comes last, once
// every control it moves has been made.
TForm1::TForm1(QStringList arguments, QWidget* parent) : QWidget(parent), arguments_(std::move(arguments)) {
  RegisterToolbarResource();
  session_ = std::make_unique<Session>(*this);
  pumpClock_.start();
  setWindowTitle(QStringLiteral("ТАВИ"));
  setFont(WindowFont(16));
  resize(kDesignClientWidth, kDesignClientHeight);
  CreateToolbar();
  CreateWorkArea();
  CreateMenu();
  ConnectHandlers();
  FormCreate();
  FormResize();
}

// The application-wide filter and the program's change listener both point back at this form, so
// they are removed first.
TForm1::~TForm1() {
  qApp->removeEventFilter(this);
  session_->program.SetChangeListener(nullptr);
  // The controls show the session's table and the canvas: they go while both still live.
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// --- Creation -------------------------------------------------------------------------

void TForm1::CreateToolbar() {
  // One row per toolbar button; field receives the pointer to the button made from the row.
  struct ButtonDesign {
    TSpeedButton** field;
    int left;
    int width;
    int group;
    const char* hint;
    const char* picture;  // nullptr: a caption instead
  };
  const ButtonDesign designs[] = {
      {&BtMenu, 6, 28, 0, "Меню", "menu"},
      {&BtNew, 40, 28, 1, "Новый проект", "new"},
      {&BtOpen, 70, 28, 2, "Открыть проект (F3)", "open"},
      {&BtSave, 100, 28, 3, "Сохранить проект (F2)", "save"},
      {&BtPrint, 130, 28, 4, "Отпечатать (F8)", "print"},
      {&BtRun, 160, 28, 5, "Старт/Стоп", "run"},
      {&BtPause, 191, 17, 337, "Пауза", nullptr},
      {&BtProg, 211, 28, 6, "Текст программы (Ctrl F4)", "prog"},
      {&BtDoc, 241, 28, 6, "Результат (Ctrl F5)", "doc"},
      {&BtVars, 271, 28, 8, "Переменные (Ctrl F6)", "vars"},
      {&BtHelp, 301, 28, 9, "Справка (F1)", "help"},
      {&BtFind, 331, 17, 0, "Искать в справке (Ctrl F1)", "find"},
      {&BtGrid, 351, 17, 335, "Изобразить вспомогательную сетку", "grid"},
  };
  for (const ButtonDesign& design : designs) {
    auto* button = new TSpeedButton(this, design.group);
    button->setGeometry(design.left, 3, design.width, 28);
    button->setToolTip(QString::fromUtf8(design.hint));
    if (design.picture != nullptr) {
      button->setIcon(QIcon(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(design.picture))));
      // Buttons 28 pixels wide get 22-pixel icons, and the 17-pixel ones get 14-pixel icons.
      const int side = design.width >= 28 ? 22 : 14;
      button->setIconSize(QSize(side, side));
    }
    *design.field = button;
  }
  BtPause->setText(QStringLiteral("||"));
  BtPause->setToolButtonStyle(Qt::ToolButtonTextOnly);
  BtPause->setFont(WindowFont(9));
  // The editor is the first view, so its button starts pressed. The grid button stays disabled
  // until the picture is shown (BtDocClick).
  BtProg->SetDown(true);
  BtGrid->setEnabled(false);

  LbNom = new QLabel(QStringLiteral("0"), this);
  LbNom->setGeometry(372, 7, 65, 18);
  LbNom->setAlignment(Qt::AlignCenter);
  LbNom->setToolTip(QStringLiteral("Номер строки"));
  LbNom->setAutoFillBackground(true);
  QPalette labelColours = LbNom->palette();
  labelColours.setColor(QPalette::Window, palette().color(QPalette::Light));
  LbNom->setPalette(labelColours);
  LbNom->setFont(WindowFont(17));
}

void TForm1::CreateWorkArea() {
  MmProg = new ProgramEditor(this);
  MmProg->setGeometry(4, 34, 433, 287);
  highlighter_ = new ProgramHighlighter(MmProg->document());

  MmHelp = new QListWidget(this);
  MmHelp->setGeometry(104, 34, 333, 287);
  MmHelp->setFont(WindowFont(13));
  MmHelp->setUniformItemSizes(true);
  MmHelp->setStyleSheet(QStringLiteral("QListWidget { background: aqua; } QListWidget::item { height: 16px; }"));
  MmHelp->setSelectionMode(QAbstractItemView::SingleSelection);
  MmHelp->hide();

  // The grid shows the session's variable table, so the session has to outlive the grid (see the
  // destructor).
  Vars = new VariableGrid(session_->vars, this);
  Vars->setGeometry(244, 36, 202, 277);
  Vars->hide();

  PnPict = new QFrame(this);
  PnPict->setGeometry(4, 36, 421, 283);
  PnPict->setFrameShape(QFrame::NoFrame);
  PnPict->setAutoFillBackground(true);
  QPalette white = PnPict->palette();
  white.setColor(QPalette::Window, Qt::white);
  PnPict->setPalette(white);
  PnPict->setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(PnPict);
  layout->setContentsMargins(0, 0, 0, 0);
  Scr = new QScrollArea(PnPict);
  Scr->setFrameShape(QFrame::NoFrame);
  Scr->setFocusPolicy(Qt::NoFocus);
  Scr->setWidgetResizable(false);
  Scr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(Scr);
  Pict = new PictureView(canvas_, Scr);
  Scr->setWidget(Pict);
  PnPict->hide();

  BtSplit = new TSpeedButton(this, 0);
  BtSplit->setGeometry(408, 30, 20, 11);
  BtSplit->setIcon(QIcon(QStringLiteral(":/toolbar/split.svg")));
  BtSplit->setIconSize(QSize(16, 9));
  BtSplit->setCursor(Qt::SplitHCursor);
  BtSplit->hide();

  // TmBeg delays the start: it is started in FormCreate and again after a project given on the
  // command line is loaded.
  TmBeg = new QTimer(this);
  TmBeg->setInterval(3000);

  // Ticks every 100 ms while the grid has highlights to fade (see RefreshVars).
  fadeTimer_ = new QTimer(this);
  fadeTimer_->setInterval(100);

  // Tab moves among the visible ones of the editor, the help list and the grid.
  setTabOrder(MmProg, MmHelp);
  setTabOrder(MmHelp, Vars);
}

void TForm1::CreateMenu() {
  Menu = new QMenu(this);
  nFind = Menu->addAction(QStringLiteral("Найти   (Ctrl+F)"));
  nFindDn = Menu->addAction(QStringLiteral("Искать далее"));
  Menu->addSeparator();
  NRenum = Menu->addAction(QStringLiteral("Пронумеровать"));
  NoRenum = Menu->addAction(QStringLiteral("Убрать номера строк"));
  Menu->addSeparator();
  Nstair = Menu->addAction(QStringLiteral("Сделать отступы"));
  Nstair->setToolTip(QStringLiteral("Сделать отступы"));
  NoStair = Menu->addAction(QStringLiteral("Убрать отступы"));
  Menu->addSeparator();
  nExit = Menu->addAction(QStringLiteral("Выход"));
  Menu->setToolTipsVisible(true);
}

void TForm1::ConnectHandlers() {
  connect(BtMenu, &QToolButton::clicked, this, [this] { BtMenuClick(); });
  connect(BtNew, &QToolButton::clicked, this, [this] { BtNewClick(); });
  connect(BtOpen, &QToolButton::clicked, this, [this] { BtOpenClick(); });
  connect(BtSave, &QToolButton::clicked, this, [this] { BtSaveClick(); });
  connect(BtPrint, &QToolButton::clicked, this, [this] { BtPrintClick(); });
  connect(BtRun, &QToolButton::clicked, this, [this] { BtRunClick(); });
  connect(BtProg, &QToolButton::clicked, this, [this] { BtProgClick(); });
  connect(BtDoc, &QToolButton::clicked, this, [this] { BtDocClick(); });
  connect(BtVars, &QToolButton::clicked, this, [this] { BtVarsClick(); });
  connect(BtHelp, &QToolButton::clicked, this, [this] { BtHelpClick(); });
  connect(BtFind, &QToolButton::clicked, this, [this] { BtFindClick(); });
  connect(BtGrid, &QToolButton::clicked, this, [this] { BtGridClick(); });
  connect(nFind, &QAction::triggered, this, [this] { NFindClick(); });
  connect(nFindDn, &QAction::triggered, this, [this] { nFindDnClick(); });
  connect(NRenum, &QAction::triggered, this, [this] { NRenumClick(); });
  connect(NoRenum, &QAction::triggered, this, [this] { NoRenumClick(); });
  connect(Nstair, &QAction::triggered, this, [this] { NstairClick(); });
  connect(NoStair, &QAction::triggered, this, [this] { NoStairClick(); });
  connect(nExit, &QAction::triggered, this, [this] { nExitClick(); });
  connect(TmBeg, &QTimer::timeout, this, [this] { TmBegTimer(); });
  connect(fadeTimer_, &QTimer::timeout, this, [this] {
    // The timer runs until a fade step reports nothing left.
    if (!Vars->Model().FadeHighlights()) fadeTimer_->stop();
  });

  connect(MmProg->document(), &QTextDocument::contentsChange, this,
          [this](int position, int removed, int added) { MmProgChange(position, removed, added); });
  MmProg->onKeyDown = [this](QKeyEvent* event) { return MmProgKeyDown(event); };
  MmProg->onKeyUp = [this] { MmProgKeyUp(); };
  MmProg->onMouseUp = [this] { MmProgMouseUp(); };
  MmProg->onBreakpointsChanged = [this] { UpdateBreakpointFlags(); };
  // Changes to the session's program reach the form through this listener; the destructor clears
  // it.
  session_->program.SetChangeListener([this] { ProgramChanged(); });

  Pict->onMouseDown = [this](MouseButton button, int x, int y) { PictMouseDown(button, x, y); };
  Pict->onMouseMove = [this](HeldButtons held, int x, int y) { PictMouseMove(held, x, y); };
  Pict->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Pict, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (Running()) return;  // during a run the right button is a key of the program
    QMenu menu(this);
    QAction* save = menu.addAction(QStringLiteral("Сохранить рисунок…"));
    if (menu.exec(Pict->mapToGlobal(at)) == save) SavePicture();
  });

  BtSplit->installEventFilter(this);
  // Installed on the application, so the form sees events of every widget; removed in the
  // destructor.
  qApp->installEventFilter(this);
}

void TForm1::FormCreate() {
  // The decimal marks and the PI row come with the session (Session's constructor).
  QPalette tips = QToolTip::palette();
  tips.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
  tips.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(tips);
  session_->textX = 1;
  session_->textY = 1;
  const std::vector<std::string> items = HelpReferenceItems();
  for (size_t k = 0; k < items.size(); ++k)
    MmHelp->addItem(Shown(k == 0 ? items[k] + " " + kVersion : items[k]));
  TmBeg->start();
}

// --- Start-up ---------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // activated_ is set by FormActivate, so later showings schedule nothing; FormActivate tests it
  // again as a second guard.
  if (activated_) return;
  // The first activation follows the first showing, once the window is on the screen.
  QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TForm1::FormActivate() {
  if (activated_) return;
  activated_ = true;
  TmBeg->stop();
  // Without arguments a new project is made and nothing runs; TmBeg was stopped above, so its tick
  // does not come.
  if (arguments_.isEmpty()) {
    BtNewClick();
    return;
  }
  // The arguments are joined with blanks, so a path that arrived as several arguments is made
  // whole again before it is converted to the code page.
  const std::string path = Utf8ToCp1251(arguments_.join(QLatin1Char(' ')).toStdString());
  // A project that fails to load leaves TmBeg stopped, so no run starts.
  if (!LoadProject(path)) return;
  session_->modified = false;
  session_->projectPath = path;
  SetCaption(msg::kPleaseWait);
  TmBeg->start();
}

// Acts once per start: it stops itself, shows the file name as the caption and presses the run
// button before the run.
void TForm1::TmBegTimer() {
  TmBeg->stop();
  SetCaption(FileNamePart(session_->projectPath));
  BtRun->SetDown(true);
  RunInWindow();
}

std::string TForm1::FileNamePart(const std::string& path) const {
  // Cuts at the last ':', '\' or '/': "dir\prog.ta" gives "prog.ta". Longer names are cut to 255
  // characters.
  const size_t cut = path.find_last_of(":\\/");
  std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  if (name.size() > 255) name.resize(255);
  return name;
}

// --- Layout -----------------------------------------------------------------------------

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // FormResize needs the work-area controls; resize events that come before CreateWorkArea are
  // passed over.
  if (PnPict != nullptr) FormResize();
}

// The picture panel defines the area and keeps its left margin on both sides and at the bottom.
// The help list keeps its width and is pinned to the right edge. The editor runs to the help list
// when the list is shown and to the full width otherwise. The grid sits 33 pixels in from the
// right. With a width of 442 and a left of 4 the area is 434 wide, and a 333-wide help list starts
// at 105.
void TForm1::FormResize() {
  const int clientWidth = width();
  const int clientHeight = height();
  QRect pict = PnPict->geometry();
  pict.setWidth(clientWidth - 2 * pict.left());
  pict.setHeight(clientHeight - pict.top() - pict.left());
  QRect help = MmHelp->geometry();
  help.moveTop(pict.top());
  help.setHeight(pict.height());
  const int helpWidth = help.width();
  help.moveLeft(pict.left() + pict.width() - helpWidth);
  BtSplit->move(help.left() - 10, BtSplit->y());
  QRect prog = MmProg->geometry();
  prog.moveTop(pict.top());
  prog.setWidth(!MmHelp->isHidden() ? help.left() - prog.left() : pict.width());
  prog.setHeight(pict.height());
  QRect vars = Vars->geometry();
  vars.moveTop(pict.top());
  vars.moveLeft(pict.left() + pict.width() - vars.width() - 33);
  vars.setHeight(pict.height() - 33);
  // Set after the others were measured from the full width, so the picture panel does not reach
  // under the help list.
  pict.setWidth(prog.width());
  MmHelp->setGeometry(help);
  MmProg->setGeometry(prog);
  Vars->setGeometry(vars);
  PnPict->setGeometry(pict);
}

// --- Views and panels ---------------------------------------------------------------------

void TForm1::BtProgClick() {
  nFind->setEnabled(true);
  nFindDn->setEnabled(true);
  // The sizeable border (SET DIALOG and SET NOFRAME change it).
  const Qt::WindowFlags fixed = Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint;
  // Changing window flags hides the window, so it is shown again, and the size limits of the fixed
  // dialog are lifted.
  if (windowFlags() & fixed) {
    setWindowFlags(windowFlags() & ~fixed);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    show();
  }
  // The panel's top is 5 pixels below the toolbar buttons: with BtNew at 3 and 28 high, the panel
  // starts at 36 and is 41 pixels shorter than the window.
  PnPict->setGeometry(5, BtNew->y() + BtNew->height() + 5, MmProg->width(),
                      height() - BtNew->y() - BtNew->height() - 10);
  SetCaption(FileNamePart(session_->projectPath));
  // The editor is read-only exactly while RunDown() holds.
  SetEditorReadOnly(RunDown());
  SyncEditorFromProgram();
  MmProg->show();
  PnPict->hide();
  MmProg->raise();
  BtProg->SetDown(true);
  MmProg->setFocus();
  LbNom->clear();
  shownLineNumber_ = -1;
  BtGrid->setEnabled(false);
  BtGrid->SetDown(false);
}

void TForm1::BtDocClick() {
  BtDoc->SetDown(true);
  PnPict->show();
  MmProg->hide();
  BtGrid->setEnabled(true);
  Pict->update();
}

void TForm1::BtVarsClick() {
  // Toggles the grid between shown and hidden; a shown grid is refreshed before it gets the focus.
  Vars->setVisible(Vars->isHidden());
  BtVars->SetDown(!Vars->isHidden());
  if (!Vars->isHidden()) {
    RefreshVars();
    Vars->raise();
    Vars->setFocus();
  } else if (!MmProg->isHidden()) {
    MmProg->setFocus();
  }
}

void TForm1::BtHelpClick() {
  MmHelp->setVisible(MmHelp->isHidden());
  const bool shown = !MmHelp->isHidden();
  BtHelp->SetDown(shown);
  BtSplit->setVisible(shown);
  if (shown) {
    MmHelp->raise();
    // With help shown the editor ends where the help list begins; with help hidden it spans the
    // width less its left margin on both sides.
    MmProg->resize(MmHelp->x() - MmProg->x(), MmProg->height());
    HelpLookup(false);
    MmHelp->setFocus();
    BtSplit->move(MmHelp->x() - 10, BtSplit->y());
    BtSplit->raise();
  } else {
    MmProg->resize(width() - 2 * MmProg->x(), MmProg->height());
    if (!MmProg->isHidden()) MmProg->setFocus();
  }
  // The picture panel follows the editor's new width in both cases.
  PnPict->resize(MmProg->width(), PnPict->height());
}

void TForm1::BtFindClick() { HelpLookup(true); }

bool TForm1::EditorVisible() const { return !MmProg->isHidden(); }
bool TForm1::HelpVisible() const { return !MmHelp->isHidden(); }
bool TForm1::GridDown() const { return BtGrid->Down(); }

void TForm1::SetLineLabel(const std::string& caption) {
  shownLineNumber_ = -1;
  LbNom->setText(Shown(caption));
}

void TForm1::SurfaceChanged() { Pict->update(); }

// --- Splitter, grid, menu -----------------------------------------------------------------

void TForm1::BtSplitMouseDown(int x, int y) {
  // The press point is kept in the session's textX and textY, which BtSplitMouseMove reads back as
  // the start of the drag.
  session_->textX = x;
  session_->textY = y;
}

void TForm1::BtSplitMouseMove(int x) {
  // x is where the pointer now is on the button, so the button moves by its distance from the
  // press point. The editor ends 9 pixels right of the splitter and the help list starts 10 right
  // of it. A splitter at 94 gives an editor 99 pixels wide from 4 and a help list at 104, which is
  // the designed layout.
  BtSplit->move(BtSplit->x() + x - session_->textX, BtSplit->y());
  MmProg->resize(BtSplit->x() - MmProg->x() + 9, MmProg->height());
  MmHelp->move(BtSplit->x() + 10, MmHelp->y());
  MmHelp->resize(width() - MmHelp->x() - MmProg->x(), MmHelp->height());
  PnPict->resize(MmProg->width(), PnPict->height());
}

void TForm1::BtGridClick() {
  // Draws into the canvas with the grid button's current state, then repaints the view.
  DrawGridDots(canvas_, BtGrid->Down());
  Pict->update();
}

void TForm1::BtMenuClick() { Menu->popup(frameGeometry().topLeft() + QPoint(15, 50)); }

void TForm1::nExitClick() { close(); }

void TForm1::CloseWindow() { close(); }

void TForm1::closeEvent(QCloseEvent* event) {
  // Whether the window may close is decided by FormClose on the session.
  if (FormClose(*session_)) event->accept();
  else event->ignore();
}

// --- Runs -----------------------------------------------------------------------------------

void TForm1::BtRunClick() {
  BtPause->SetDown(false);
  RunInWindow();
}

void TForm1::RunInWindow() {
  // runDepth_ counts runs in progress, so a run started inside another is told apart. Only when
  // the outermost RunProgram returns are the step request and the executing-line mark reset.
  ++runDepth_;
  RunProgram(*session_);
  --runDepth_;
  if (Running()) return;  // a nested run ended; the outer one goes on
  stepPending_ = false;
  MmProg->SetExecutingLine(-1);
  BeforePump(true);
}

void TForm1::BeforeLine(int index) {
  // The first line reached after StepOneLine presses the pause button again.
  if (stepPending_) {
    stepPending_ = false;
    BtPause->SetDown(true);
    return;
  }
  // Breakpoints press the pause button. anyBreakpoint_ skips the lookup when none is set, and an
  // index outside the flags is ignored.
  if (anyBreakpoint_ && index >= 0 && static_cast<size_t>(index) < breakpointFlags_.size() &&
      breakpointFlags_[static_cast<size_t>(index)])
    BtPause->SetDown(true);
}

void TForm1::StepOneLine() {
  // Acts only while paused: it releases the pause button and marks a step for BeforeLine.
  if (!BtPause->Down()) return;
  stepPending_ = true;
  BtPause->SetDown(false);
}

void TForm1::UpdateBreakpointFlags() {
  // One flag per editor line, rebuilt whole on every change to the breakpoints.
  breakpointFlags_.assign(static_cast<size_t>(MmProg->document()->blockCount()), 0);
  anyBreakpoint_ = false;
  for (int line : MmProg->Breakpoints()) {
    breakpointFlags_[static_cast<size_t>(line)] = 1;
    anyBreakpoint_ = true;
  }
}

void TForm1::RefreshVars() {
  // The time of the refresh is taken from pumpClock_, which the constructor started. The fade
  // timer starts only when the refresh left highlights to fade.
  lastVarsRefresh_ = pumpClock_.elapsed();
  Vars->Model().Refresh();
  if (Vars->Model().FadeHighlights() && !fadeTimer_->isActive()) fadeTimer_->start();
}

}  // namespace tavi
