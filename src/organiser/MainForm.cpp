/*
 * Builds the main window: two mirrored columns, each a category list above an aircraft list, with
 * the category, transfer, trash and program buttons between them, all placed in twips on one
 * painted picture widget. Clicking a category stores its number in that list's Tag, and ShowCat
 * finds the category's folder, updates the transfer tooltips and hands the folder to
 * GetPlanesList, which reads the aircraft into state().PlanesTable and enables the transfer
 * buttons. GetCatList rereads SKV.DAT into CatTable before it lists the categories. The free
 * functions reach the single window through mainForm, which creates it on first use.
 */
#include "MainForm.h"

#include "CatFile.h"
#include "CatFolders.h"
#include "OptFrm.h"
#include "Organiser.h"
#include "PctForm.h"
#include "Planes.h"
#include "app/Artwork.h"
#include "app/Controls.h"
#include "app/CutText.h"
#include "app/LoadedWindow.h"
#include "app/Look.h"
#include "app/Shared.h"
#include "app/Ui.h"
#include "help/Help.h"
#include "platform/Ending.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace skv {
namespace {

// Create Category is disabled once the left list shows this many categories; deleted records have
// no line and do not count.
constexpr int kMaxCategories = 100;

// The picture box that fills the window and holds every control.
// The picture is drawn where and when the window is painted: loading the window paints nothing.
class mainPicture : public QWidget {
public:
    explicit mainPicture(QWidget* parent) : QWidget(parent) {}

protected:
    // Only the region being painted is drawn, through artwork::paintUnder.
    void paintEvent(QPaintEvent* event) override {
        artwork::paintUnder(this, event->region(), artwork::paintMainBackground);
    }
};

// Every list and button uses this 8-point semi-condensed sans font.
QFont controlFont() {
    QFont font = sansFont(8);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void paintList(SortedList* list, const QColor& color) {
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, color);
    list->setPalette(palette);
}

void paintLabel(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// An empty Tag, before any category was clicked on that side, gives an empty name and keeps
// catRecord from being asked for number 0.
QString catTagName(int side) {
    const int number = catTagNumber(side);
    return mainForm().CatLst[side]->Tag.isEmpty() ? QString() : rtrim(catRecord(number).Name);
}

QString transferTip(const QString& from, const QString& to) {
    return QStringLiteral("Transfers selected aircraft from \"%1\" to \"%2\"").arg(from, to);
}

} // namespace

MainForm::MainForm() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twips(9060), twips(7725));
    // buildControls must run before arrangeTabOrder, which chains and focuses the widgets it
    // creates; Form_Load then places and titles the window.
    buildControls();
    arrangeTabOrder();
    Form_Load();
}

void MainForm::buildControls() {
    MainPic = new mainPicture(this);
    placeTwips(MainPic, 0, 0, 9060, 7740);

    // Places are in twips and indexed by side, the left column's first.
    const std::array<QRect, 2> prmPlaces{QRect(495, 270, 3570, 465), QRect(4920, 270, 3630, 495)};
    for (int side : {kLeft, kRight}) {
        PrmLbl[side] = new QLabel(MainPic);
        PrmLbl[side]->setAlignment(Qt::AlignCenter);
        PrmLbl[side]->setTextFormat(Qt::PlainText);
        PrmLbl[side]->setFont(sansFont(8, true));
        const QRect& r = prmPlaces[side];
        placeTwips(PrmLbl[side], r.x(), r.y(), r.width(), r.height());
    }

    // The first two titles head the category lists, the last two the aircraft lists.
    const std::array<QPoint, 4> titlePlaces{QPoint(330, 990), QPoint(5670, 990), QPoint(330, 3150), QPoint(5685, 3150)};
    for (int i = 0; i < 4; ++i) {
        LBLCat[i] = new QLabel(i < 2 ? QStringLiteral("CATEGORY") : QStringLiteral("AIRCRAFT"), MainPic);
        LBLCat[i]->setAlignment(Qt::AlignCenter);
        LBLCat[i]->setFont(sansFont(7.5, true));
        paintLabel(LBLCat[i], QColor(128, 0, 0));
        placeTwips(LBLCat[i], titlePlaces[i].x(), titlePlaces[i].y(), 3045, 195);
    }

    const std::array<QRect, 2> catPlaces{QRect(360, 1425, 2955, 1395), QRect(5760, 1425, 2940, 1395)};
    const std::array<QRect, 2> planesPlaces{QRect(345, 3555, 2985, 3540), QRect(5715, 3555, 2985, 3540)};
    for (int side : {kLeft, kRight}) {
        // A category list takes one line, so each side shows one category; an aircraft list takes
        // several lines for a transfer or trash command.
        CatLst[side] = new SortedList(QAbstractItemView::SingleSelection, MainPic);
        PlanesLst[side] = new SortedList(QAbstractItemView::ExtendedSelection, MainPic);
        for (SortedList* list : {CatLst[side], PlanesLst[side]}) {
            list->setFont(controlFont());
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        const QRect& c = catPlaces[side];
        placeTwips(CatLst[side], c.x(), c.y(), c.width(), c.height());
        const QRect& a = planesPlaces[side];
        placeTwips(PlanesLst[side], a.x(), a.y(), a.width(), a.height());
        // Each lambda captures its side, so one handler serves both columns.
        connect(CatLst[side], &SortedList::lineClick, this, [this, side] { CatLst_Click(side); });
        connect(PlanesLst[side], &SortedList::lineClick, this, [this, side] { PlanesLst_Click(side); });
        connect(PlanesLst[side], &QAbstractItemView::doubleClicked, this, [this, side] { PlanesLst_DblClick(side); });
    }

    struct Command {
        const char* caption;
        const char* tip;
        QRect place;
    };
    const std::array<Command, 4> catCommands{{
        {"&Create Category", "Create a new category", QRect(3825, 1410, 1425, 375)},
        {"&Rename Category", "Rename the selected category", QRect(3825, 1770, 1425, 345)},
        {"&Delete Category", "Delete the selected category", QRect(3825, 2100, 1425, 360)},
        {"Set as &FS Active", "Set the selected category as active in FS", QRect(3825, 2445, 1425, 360)},
    }};
    for (int i = 0; i < 4; ++i) {
        CatCmd[i] = new QPushButton(QString::fromLatin1(catCommands[i].caption), MainPic);
        CatCmd[i]->setToolTip(QString::fromLatin1(catCommands[i].tip));
        CatCmd[i]->setFont(controlFont());
        const QRect& r = catCommands[i].place;
        placeTwips(CatCmd[i], r.x(), r.y(), r.width(), r.height());
        connect(CatCmd[i], &QPushButton::clicked, this, [this, i] { CatCmd_Click(i); });
    }

    // A transfer button shows an arrow picture instead of a caption, so its caption is null.
    const std::array<Command, 2> transfers{{
        {nullptr, "Transfers the selected airplanes from left to right category", QRect(3840, 3555, 1425, 615)},
        {nullptr, "Transfer the selected airplanes from right to left category", QRect(3840, 4155, 1425, 600)},
    }};
    for (int side : {kLeft, kRight}) {
        TrfBtn[side] = new QPushButton(MainPic);
        TrfBtn[side]->setToolTip(QString::fromLatin1(transfers[side].tip));
        const QPixmap arrow = artwork::transferPicture(side);
        TrfBtn[side]->setIcon(QIcon(arrow));
        TrfBtn[side]->setIconSize(arrow.size());
        const QRect& r = transfers[side].place;
        placeTwips(TrfBtn[side], r.x(), r.y(), r.width(), r.height());
        connect(TrfBtn[side], &QPushButton::clicked, this, [this, side] { TrfBtn_Click(side); });
    }

    // A null tip leaves the button without a tooltip, as for Help, Options and About.
    auto iconButton = [this](const char* caption, const char* tip, const QIcon& icon, const QRect& r) {
        auto* button = new QToolButton(MainPic);
        button->setText(QString::fromLatin1(caption));
        if (tip)
            button->setToolTip(QString::fromLatin1(tip));
        button->setIcon(icon);
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(false);
        button->setFont(controlFont());
        placeTwips(button, r.x(), r.y(), r.width(), r.height());
        return button;
    };
    TrashBtn[trashBtn::Restore] = iconButton("Rest&ore", "Restore aircraft from the trash",
                                             artwork::trashIcon(trashBtn::Restore), QRect(3840, 4740, 720, 825));
    TrashBtn[trashBtn::Send] = iconButton("D&elete", "Send the selected aircraft in the trash",
                                          artwork::trashIcon(trashBtn::Send), QRect(4545, 4740, 720, 825));
    PrgCmd[prgCmd::Help] =
        iconButton("&Help", nullptr, artwork::commandIcon(prgCmd::Help), QRect(3840, 5550, 720, 825));
    PrgCmd[prgCmd::Options] =
        iconButton("O&ptions", nullptr, artwork::commandIcon(prgCmd::Options), QRect(4545, 5550, 720, 825));
    PrgCmd[prgCmd::About] =
        iconButton("&About", nullptr, artwork::commandIcon(prgCmd::About), QRect(3840, 6360, 720, 825));
    PrgCmd[prgCmd::Exit] =
        iconButton("&Exit", "Close Skyvault", artwork::commandIcon(prgCmd::Exit), QRect(4545, 6360, 720, 825));
    for (int i = 0; i < 4; ++i)
        connect(PrgCmd[i], &QToolButton::clicked, this, [this, i] { PrgCmd_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(TrashBtn[i], &QToolButton::clicked, this, [this, i] { TrashBtn_Click(i); });

    // Cyan until paintMainColor applies state().MainColor.
    paintLabel(PrmLbl[kLeft], winColor(kCyan));
    paintLabel(PrmLbl[kRight], winColor(kCyan));
    for (SortedList* list : {CatLst[0], CatLst[1], PlanesLst[0], PlanesLst[1]})
        paintList(list, winColor(kCyan));
}

void MainForm::arrangeTabOrder() {
    // Every control takes focus by Tab and by click, and Tab follows this array: both category
    // lists, the category commands, both aircraft lists, transfer, trash, then the program
    // buttons.
    const std::array<QWidget*, 16> order{CatLst[0],    CatLst[1],    CatCmd[0], CatCmd[1], CatCmd[2],   CatCmd[3],
                                         PlanesLst[0], PlanesLst[1], TrfBtn[0], TrfBtn[1], TrashBtn[0], TrashBtn[1],
                                         PrgCmd[1],    PrgCmd[3],    PrgCmd[2], PrgCmd[0]};
    for (QWidget* control : order)
        control->setFocusPolicy(Qt::StrongFocus);
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    CatLst[0]->setFocus();
}

void MainForm::paintMainColor() {
    const QColor color = winColor(state().MainColor);
    for (int side : {kLeft, kRight}) {
        paintLabel(PrmLbl[side], color);
        paintList(CatLst[side], color);
        paintList(PlanesLst[side], color);
    }
}

void MainForm::CatLst_Click(int side) {
    ui().setBusyPointer();
    state().CatSide = side;
    state().LastSide = side;
    // Tag holds a space and the record number, such as " 4"; catTagNumber trims it back to 4.
    CatLst[side]->Tag = QStringLiteral(" ") + QString::number(CatLst[side]->selectedData());
    // The aircraft list is refilled before the count is read below, so the caption counts the new
    // category's aircraft, e.g. "Name (FS active)" on one line and "12 aircraft" on the next.
    ShowCat(state().CatSide);
    const CatRec& category = catRecord(catTagNumber(side));
    const QString caption =
        category.Active ? QStringLiteral("%1 (FS active)\r\n%2 aircraft") : QStringLiteral("%1\r\n%2 aircraft");
    state().MsgText = caption.arg(rtrim(category.Name), QString::number(PlanesLst[side]->count()));
    setCutText(PrmLbl[side], state().MsgText, sansFont(8, true));
    ui().setDefaultPointer();
}

void MainForm::PlanesLst_Click(int side) {
    state().PlaneSide = side;
    state().LastSide = side;
}

void MainForm::PrgCmd_Click(int index) {
    // Help, About and Options return after a repaint; every other index is Exit.
    switch (index) {
    case prgCmd::Help:
        openHelp();
        repaint();
        return;
    case prgCmd::About:
        showAboutBox();
        repaint();
        return;
    case prgCmd::Options:
        showOptions();
        repaint();
        return;
    default:
        break;
    }
    // When the default aircraft was not found, leaving asks first, and any answer but Yes keeps
    // the program running.
    if (state().DefPlaneUnknown) {
        const QString title = program::title();
        state().MsgText = QStringLiteral("\r\n%1 couldn't find the default aircraft !\r\n"
                                         "\r\n"
                                         "Did you remember to leave the default aircraft\r\n"
                                         "inside the current FS active category ?")
                              .arg(title);
        if (ShowMsg(title + QStringLiteral(" - WARNING"), state().MsgText, msgIcon::Error, msgButtons::YesNo) !=
            msgAnswer::Yes)
            return;
    }
    endProgram();
}

void MainForm::Form_Load() {
    // The window opens 1000 twips from the screen's top-left corner.
    move(twips(1000), twips(1000));
    setWindowTitle(QStringLiteral("%1 - ver. %2.%3 - %4")
                       .arg(program::title(), QString::number(program::versionMajor()),
                            QString::number(program::versionMinor()), program::copyright()));
}

void MainForm::Form_Unload() {
    UnloadPctForm();
    endProgram();
}

void MainForm::closeEvent(QCloseEvent* event) {
    // The close is accepted, then Form_Unload ends the program, as Exit does but without the
    // default-aircraft question.
    event->accept();
    Form_Unload();
}

// Enter presses the button that has the focus, as in the program's other windows.
void MainForm::keyPressEvent(QKeyEvent* event) {
    // When no button has the focus, or the key is another, the key goes on to QWidget.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && pressFocusedButton(this))
        return;
    QWidget::keyPressEvent(event);
}

MainForm& mainForm() {
    // The window is built on the first call and the same one returned after.
    return LoadedWindow<MainForm>::get([] { return new MainForm(); });
}

void discardMainForm() {
    LoadedWindow<MainForm>::unload();
}

int catTagNumber(int side) {
    // A Tag of " 4" gives 4; an empty Tag gives 0.
    return mainForm().CatLst[side]->Tag.trimmed().toInt();
}

void ShowCat(int side) {
    MainForm& form = mainForm();
    int number = 0;
    QString folder = state().FsPath;
    // Each step runs through passOver on its own, so a step that fails leaves the others to run;
    // number and folder then keep their start values, 0 and FsPath.
    passOver<SkvError>([&] { number = form.CatLst[side]->selectedData(); });
    // catFolder has no final '/', so one is added before the folder is read.
    passOver<SkvError>([&] { folder = catFolder(number) + QLatin1Char('/'); });
    passOver<SkvError>([&] { form.PlanesLst[side]->clearLines(); });
    QString leftName;
    QString rightName;
    passOver<SkvError>([&] { leftName = catTagName(kLeft); });
    passOver<SkvError>([&] { rightName = catTagName(kRight); });
    // The left button sends left to right, so the right one's tooltip names the two sides the
    // other way round.
    passOver<SkvError>([&] { form.TrfBtn[kLeft]->setToolTip(transferTip(leftName, rightName)); });
    passOver<SkvError>([&] { form.TrfBtn[kRight]->setToolTip(transferTip(rightName, leftName)); });
    GetPlanesList(folder, side);
}

void GetPlanesList(const QString& folder, int side) {
    try {
        SortedList* list = mainForm().PlanesLst[side];
        list->clearLines();
        // rows refers to state().PlanesTable[side], so the assignment below replaces that side's
        // table in place.
        QVector<PlaneRec>& rows = state().PlanesTable[side];
        // A category whose folder has gone shows no aircraft, so that it can still be chosen and deleted.
        rows = fso().FolderExists(folder) ? readCatPlanes(folder) : QVector<PlaneRec>();
        QList<ListLine> lines;
        lines.reserve(rows.size());
        // Read with at(): the rows may be shared with the other column's, and writing access would copy them.
        for (int row = 0; row < rows.size(); ++row)
            lines.append({planeLine(rows.at(row)), row});
        list->addLines(std::move(lines));
        // The first line is selected so the list starts with a selection when it has aircraft.
        if (list->count() > 0)
            list->selectLine(0);
        SetTrfBtns();
        ui().setDefaultPointer();
    } catch (const SkvError& error) {
        // Any SkvError while listing ends the program with a report.
        reportAndEnd(QStringLiteral("GetPlanesListErr : ") + error.text());
    }
}

void SetTrfBtns() {
    MainForm& form = mainForm();
    // Both category lists are filled the same way from CatTable, so the same line index on both
    // sides stands for the same category and no transfer is offered.
    if (form.CatLst[kLeft]->listIndex() == form.CatLst[kRight]->listIndex()) {
        form.TrfBtn[kLeft]->setEnabled(false);
        form.TrfBtn[kRight]->setEnabled(false);
        return;
    }
    for (int side : {kLeft, kRight})
        form.TrfBtn[side]->setEnabled(form.PlanesLst[side]->count() > 0);
}

void SetMainColor() {
    try {
        mainForm().paintMainColor();
    } catch (const SkvError& error) {
        reportAndEnd(QStringLiteral("SetMainColorErr : ") + error.text());
    }
}

void GetCatList(int side) {
    MainForm& form = mainForm();
    try {
        form.CatLst[side]->clearLines();
        // SKV.DAT is reread on every refill, and the shared CatTable takes the fresh copy.
        state().CatTable = readCategoryFile();
        const QVector<CatRec>& table = state().CatTable;
        QList<ListLine> lines;
        for (int i = 1; i < table.size(); ++i) {
            // Deleted records get no line, and each line carries its record number, so numbers
            // keep their gaps.
            if (!table[i].Deleted)
                lines.append({catLineText(table[i]), i});
        }
        form.CatLst[side]->addLines(std::move(lines));
        // Only the left list is counted, as both are filled from the same table.
        form.CatCmd[catCmd::Create]->setEnabled(form.CatLst[kLeft]->count() < kMaxCategories);
    } catch (const SkvError& error) {
        reportAndEnd(QStringLiteral("GetCatListErr : ") + error.text());
    }
}

int catLstCount(int side) {
    return mainForm().CatLst[side]->count();
}

void selectCatLine(int side, int index) {
    mainForm().CatLst[side]->selectLine(index);
}

void showMainForm() {
    mainForm().show();
}

} // namespace skv
