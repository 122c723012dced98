#include "PctForm.h"

#include "MainForm.h"
#include "app/Artwork.h"
#include "app/Controls.h"
#include "app/LoadedWindow.h"
#include "app/Look.h"
#include "app/Shared.h"
#include "app/Ui.h"
#include "platform/SkvError.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace skv {
namespace {

// The x button's left edge stands 110 twips plus its width left of the outer edge of a frame that adds
// 80 twips to the client area.
constexpr int kExitGapTwips = 110 - 80;

// Through the file layer: any folder name, and only a regular file (a pipe named like a picture
// would never end the read). A file that cannot be read is no picture.
QImage readPicture(const QString& path) {
    try {
        return QImage::fromData(fso().ReadBytes(path));
    } catch (const SkvError&) {
        return QImage();
    }
}

} // namespace

bool isPictureName(const QString& name) {
    const QString upper = name.toUpper();
    return upper.contains(QStringLiteral(".GIF")) || upper.contains(QStringLiteral(".BMP")) ||
           upper.contains(QStringLiteral(".JPG"));
}

// A customised window without the title hint loses every decoration on X11, its sizing frame too, and
// could be neither sized nor moved: with the hint it keeps a frame, still without window buttons.
PctForm::PctForm() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    // An empty title would show the program's name: the window system falls back to it.
    setWindowTitle(QStringLiteral(" "));
    resize(twips(2520), twips(1680));

    auto* first = new QLabel(this);
    first->setScaledContents(true);
    first->setPixmap(artwork::noPicture());
    placeTwips(first, 0, -15, 2505, 1695);
    first->hide();
    Img.append(first);

    Image2 = new QLabel(this);
    Image2->setScaledContents(true);
    Image2->setPixmap(artwork::noPicture());
    placeTwips(Image2, 765, 1755, 2505, 1695);
    Image2->hide();

    ImgCmd[1] = addButton(this, QStringLiteral("<"), true, QStringLiteral("Previous Picture"));
    placeTwips(ImgCmd[1], 0, 0, 250, 250);
    ImgCmd[0] = addButton(this, QStringLiteral(">"), true, QStringLiteral("Next Picture"));
    placeTwips(ImgCmd[0], 255, 0, 250, 250);
    ExitBtn = addButton(this, QStringLiteral("x"), true, QStringLiteral("Close the picture"));
    placeTwips(ExitBtn, 675, 0, 250, 250);
    for (int i = 0; i < 2; ++i)
        connect(ImgCmd[i], &QPushButton::clicked, this, [this, i] { ImgCmd_Click(i); });
    connect(ExitBtn, &QPushButton::clicked, this, &PctForm::ExitBtn_Click);

    Form_Load();
}

QLabel* PctForm::addImg() {
    auto* image = new QLabel(this);
    image->setScaledContents(true);
    image->setGeometry(Img[0]->geometry());
    image->hide();
    Img.append(image);
    // The buttons stay in front of the pictures.
    for (QWidget* button : {ImgCmd[0], ImgCmd[1], ExitBtn})
        button->raise();
    return image;
}

void PctForm::Form_Load() {
    move(twips(100), twips(100));
}

// The viewer opens on its first picture. Only its first activation does this: a later one, after the
// user worked in another window, leaves the picture in view and the buttons as they are.
void PctForm::Form_Activate() {
    if (activated_)
        return;
    activated_ = true;
    Img[0]->show();
    ImgCmd[1]->setEnabled(false);
    PctIdx = 0;
}

// Every picture covers the client area to its right and bottom edges, whatever frame the window
// system draws around it. The x button keeps the gap to the right edge it has in a Windows frame.
void PctForm::Form_Resize() {
    for (QLabel* image : Img)
        image->resize(width() - image->x(), height() - image->y());
    ExitBtn->move(width() - ExitBtn->width() - twips(kExitGapTwips), ExitBtn->y());
}

void PctForm::ImgCmd_Click(int index) {
    Img[PctIdx]->hide();
    if (index == 0) {
        ImgCmd[1]->setEnabled(true);
        ++PctIdx;
        ImgCmd[0]->setEnabled(PctIdx != Img.size() - 1);
    } else {
        ImgCmd[0]->setEnabled(true);
        --PctIdx;
        ImgCmd[1]->setEnabled(PctIdx != 0);
    }
    Img[PctIdx]->show();
}

void PctForm::ExitBtn_Click() {
    close();
}

void PctForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void PctForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

PctForm* loadedPctForm() {
    return LoadedWindow<PctForm>::window();
}

void UnloadPctForm() {
    LoadedWindow<PctForm>::unload();
}

// A line without a current aircraft, or a folder gone since the list was filled, shows nothing; a
// file that is no picture after all is passed over.
void MainForm::PlanesLst_DblClick(int side) {
    const int line = PlanesLst[side]->listIndex();
    if (line < 0)
        return;
    const int row = PlanesLst[side]->lineData(line);
    const QVector<PlaneRec>& rows = state().PlanesTable[side];
    if (row < 0 || row >= rows.size())
        return;
    // The path as listed: a folder name may end in a blank.
    const QString folder = rows[row].Path;
    if (folder.isEmpty() || !fso().FolderExists(folder))
        return;
    const QList<FsEntry> files = fso().Files(folder);
    UnloadPctForm();
    ui().setBusyPointer();

    auto* viewer = new PctForm;
    LoadedWindow<PctForm>::set(viewer);
    int count = 0;
    for (const FsEntry& file : files) {
        if (!isPictureName(file.Name))
            continue;
        const QImage picture = readPicture(file.Path);
        if (picture.isNull())
            continue;
        QLabel* image = count == 0 ? viewer->Img[0] : viewer->addImg();
        image->setPixmap(QPixmap::fromImage(picture));
        ++count;
    }
    if (count == 0)
        viewer->Img[0]->setPixmap(viewer->Image2->pixmap());
    viewer->ImgCmd[0]->setVisible(count >= 2);
    viewer->ImgCmd[1]->setVisible(count >= 2);
    ui().setDefaultPointer();
    viewer->show();
}

} // namespace skv
