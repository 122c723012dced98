/*
 * Builds the trash dialog at fixed twip positions, then runs Form_Load, which colours the controls
 * and writes the title and prompt for the mode in shared state. Each list line's data is an index
 * into the table that the mode picks, and OK turns the ticked lines into folder paths for the
 * trash commands. OK, Cancel, Escape and a platform close all write Tag and then only hide the
 * dialog, so the caller can read the answer before unloading it.
 */
#include "TrashFrm.h"

#include "FolderCommands.h"
#include "MainForm.h"
#include "app/Artwork.h"
#include "app/Controls.h"
#include "app/LoadedWindow.h"
#include "app/Look.h"
#include "app/Shared.h"
#include "app/Ui.h"
#include "platform/ProgramInfo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace skv {
namespace {

// Captions for the one toggle button; Command1_Click swaps between them to match AllSelected.
const QString kSelectAll = QStringLiteral("S e l e c t  A l l");
const QString kUnselectAll = QStringLiteral("U n s e l e c t  A l l");

} // namespace

TrashFrm::TrashFrm() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), background_(artwork::trashBackground()) {
    setWindowTitle(program::title());
    setFixedSize(twips(6840), twips(3855));

    const QFont bold = sansFont(8.25, true);
    TrashTitle = addLabel(this, bold, kRed, Qt::AlignHCenter | Qt::AlignTop);
    TrashTitle->setText(QStringLiteral("Aircraft Trash"));
    placeTwips(TrashTitle, 420, 360, 5955, 270);
    TrashPrompt = addLabel(this, bold, kCyan, Qt::AlignHCenter | Qt::AlignTop);
    TrashPrompt->setWordWrap(true);
    placeTwips(TrashPrompt, 450, 960, 2010, 1395);

    VBar = new QWidget(this);
    VBar->setAutoFillBackground(true);
    // A divider one pixel wide, whose colour SetTrashColor sets in the Window palette role, which
    // autoFillBackground paints.
    VBar->setGeometry(twips(2685), twips(720), 1, twips(2475) - twips(720));

    TrashLst = new SortedList(QAbstractItemView::SingleSelection, this);
    TrashLst->setFont(sansFont(8.25));
    TrashLst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(TrashLst, 2730, 675, 3660, 1830);
    // Every line carries a check box; a ticked line is a selected one.
    TrashLst->setTickBoxes(true);

    Command1 = addButton(this, kSelectAll);
    placeTwips(Command1, 2790, 2685, 3660, 375);
    OKButton = addButton(this, QStringLiteral("OK"));
    placeTwips(OKButton, 3750, 3300, 1320, 375);
    CancelButton = addButton(this, QStringLiteral("Cancel"));
    placeTwips(CancelButton, 5115, 3300, 1320, 375);
    connect(Command1, &QPushButton::clicked, this, &TrashFrm::Command1_Click);
    connect(OKButton, &QPushButton::clicked, this, &TrashFrm::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &TrashFrm::CancelButton_Click);

    for (QWidget* control : {static_cast<QWidget*>(OKButton), static_cast<QWidget*>(TrashLst),
                             static_cast<QWidget*>(CancelButton), static_cast<QWidget*>(Command1)})
        control->setFocusPolicy(Qt::StrongFocus);
    // Keyboard order starts at OK, which also takes first focus, so Enter with nothing else
    // focused presses OK.
    setTabOrder(OKButton, TrashLst);
    setTabOrder(TrashLst, CancelButton);
    setTabOrder(CancelButton, Command1);
    OKButton->setFocus();

    centreOnScreen(this);
    // Runs last so the colours and the mode text land on controls that already exist; the mode is
    // read here, at load.
    Form_Load();
}

void TrashFrm::Form_Load() {
    SetTrashColor();
    SetTrashForm();
    AllSelected = false;
}

void TrashFrm::SetTrashColor() {
    const QColor color = winColor(state().MainColor);
    setTextColor(TrashPrompt, state().MainColor);
    QPalette list = TrashLst->palette();
    list.setColor(QPalette::Base, Qt::black);
    list.setColor(QPalette::Text, color);
    TrashLst->setPalette(list);
    QPalette bar = VBar->palette();
    bar.setColor(QPalette::Window, color);
    VBar->setPalette(bar);
}

void TrashFrm::SetTrashForm() {
    const bool deleting = state().TrashDeleting;
    TrashTitle->setText(deleting ? QStringLiteral("Aircraft Trash - Deleting Aircraft")
                                 : QStringLiteral("Aircraft Trash - Restoring Aircraft"));
    state().MsgText = QStringLiteral("Select the model(s) you want to %1 in the list on the right.\r\n"
                                     "\r\n"
                                     "When it's done, click the Ok button.")
                          .arg(deleting ? QStringLiteral("delete") : QStringLiteral("restore"));
    TrashPrompt->setText(state().MsgText);
}

void TrashFrm::Command1_Click() {
    // AllSelected follows the button, not the ticks: after lines are ticked by hand, a press still
    // ticks every line if the last press cleared them.
    AllSelected = !AllSelected;
    for (int line = 0; line < TrashLst->count(); ++line)
        setTicked(line, AllSelected);
    Command1->setText(AllSelected ? kUnselectAll : kSelectAll);
}

void TrashFrm::CancelButton_Click() {
    Tag = QStringLiteral("CANCELED");
    hide();
}

void TrashFrm::OKButton_Click() {
    SharedState& s = state();
    // Line data indexes this table: the current side's aircraft when deleting, the trash table
    // when restoring; a line whose data is 3 yields rows[3].Path.
    const QVector<PlaneRec>& rows = s.TrashDeleting ? s.PlanesTable[s.PlaneSide] : s.TrashTable;
    QStringList folders;
    for (int line = 0; line < TrashLst->count(); ++line)
        if (isTicked(line))
            folders.append(rows.at(TrashLst->lineData(line)).Path);
    Check refused;
    {
        // The busy pointer lives only for this block, so it is gone before any message box below.
        BusyPointer busy;
        if (s.TrashDeleting)
            sendToTrash(folders);
        else
            refused = restoreFromTrash(folders, mainForm().CatLst[s.CatSide]->selectedData());
    }
    if (!refused.clear()) {
        // The category's folder went while the dialog was open.
        s.MsgText = QStringLiteral("\r\n%1\r\n"
                                   "\r\n"
                                   "Restoring operation aborted...")
                        .arg(refused.text);
        ShowMsg(program::title(), s.MsgText, msgIcon::Warning, msgButtons::Ok);
        // A refused restore answers as Cancel does, so the caller sees CANCELED rather than DONE.
        CancelButton_Click();
        return;
    }
    Tag = QStringLiteral("DONE");
    hide();
}

bool TrashFrm::isTicked(int line) const {
    return TrashLst->isTicked(line);
}

void TrashFrm::setTicked(int line, bool ticked) {
    TrashLst->setTicked(line, ticked);
}

// Overriding QDialog's own reject sends Esc and a window close through Cancel, so Tag is set
// before the dialog hides.
void TrashFrm::reject() {
    CancelButton_Click();
}

void TrashFrm::paintEvent(QPaintEvent*) {
    // The dialog is frameless, so this pixmap at the top-left corner is its whole look behind the
    // child controls.
    QPainter(this).drawPixmap(0, 0, background_);
}

void TrashFrm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter acts on whichever button has focus, not only OK.
        pressFocusedButton(this);
        return;
    case Qt::Key_Escape:
        CancelButton->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

TrashFrm& trashFrm() {
    return LoadedWindow<TrashFrm>::get([] { return new TrashFrm(); });
}

bool trashFrmLoaded() {
    return LoadedWindow<TrashFrm>::isLoaded();
}

void UnloadTrashFrm() {
    LoadedWindow<TrashFrm>::unload();
}

} // namespace skv
