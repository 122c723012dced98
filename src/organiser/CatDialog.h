#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace skv {

// The frameless dialog that asks for a category name. Ok hides it once a name is typed that can also
// name a file; Cancel leaves "CANCELED" in Tag and hides it.
class CatDialog : public QDialog {
    Q_OBJECT
public:
    CatDialog();

    QString Tag;
    QLabel* lblTitle = nullptr;
    QLabel* DlgPrompt = nullptr;
    QFrame* Shape1 = nullptr;
    QLineEdit* CatTxt = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    // A new category's label file takes the whole name; a renamed one's the name cut to 30 characters.
    bool creating = true;

    void Form_Load();
    // The title and the question for a new category (Creating) or a new name.
    void setQuestion(bool Creating);
    // A close from the platform is Cancel.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OKButton_Click();
    void CancelButton_Click();

    QPixmap background_;
};

// Asks for the name of a new category (creating) or a new name for the one named OldName.
// Returns the name as typed, or "CANCELED".
QString AskCatName(bool Creating, const QString& OldName);

} // namespace skv
