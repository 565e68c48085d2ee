#pragma once
// The main menu, the program's main window: six categories on the left, the
// exercises of the chosen category on the right with a sample picture of the
// one under the pointer, the exit button, the logo that opens the credits,
// and the single-instance guard. Creating it installs the program-wide error
// handler. Clicking an exercise records it in the session settings and shows
// the setup screen; closing the menu (after the Yes/No question) ends the
// program.
#include "../controls/ImageList.h"
#include "../controls/Pictures.h"
#include "../controls/Screen.h"

#include <array>
#include <memory>

namespace numlab {

class TXJustOne;

class TSelectForm : public Screen {
    Q_OBJECT
public:
    explicit TSelectForm(QWidget* parent = nullptr);
    ~TSelectForm() override;

    TTarvoImage2Btn* IKonec = nullptr;
    PictureControl* Right = nullptr;
    PictureControl* Sample = nullptr;
    std::array<TObrazek*, 6> ILeft{};
    std::array<TObrazek*, 3> IRight{};
    TObrazek* IZorbeta = nullptr;
    std::shared_ptr<ImageList> ILKonecON;
    std::shared_ptr<ImageList> ILKonecOUT;
    // The exercise samples are checked when the screen is made and loaded
    // one at a time as shown: all fifteen at a large display's scale would
    // hold 11 MB (45 MB at four times the size).
    TXJustOne* XJustOne1 = nullptr;

    // The category shown on the right, 1 to 6; 0 until one is chosen.
    int CategoryNumber = 0;

    // Handlers (category, slot and exercise numbers count from 1).
    void ILeftClick(int category);
    void IRightMouseEnter(int slot);
    void IRightClick(int slot);
    void ShowSample(int exercise);
    void RightClick(int exercise, int slot);
    void Nulovani();
    void IKonecClick();
    void IZorbetaClick();
    void XJustOne1AlreadyExist(QObject* sender);
    // The closing question; true when the answer is Yes.
    bool FormCloseQuery();
    // Asks the closing question and closes the menu on Yes (which ends the
    // message loop). Returns true when it closed.
    bool requestClose();

    // The keyboard: the categories, the exercises of the chosen one, the
    // exit and the credits; Esc asks the closing question.
    QList<QWidget*> keyboardOrder() const override;

    // The sample's top for an exercise: 303 for 01 to 09, 280 for 10 to 15.
    static int sampleTop(int exercise);
    // The sample picture of an exercise (1 to 15), as loadBitmap takes it.
    static QString samplePicture(int exercise);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // The exercise in the slot highlighted and its sample shown.
    void showSlot(int slot);
    bool m_closeAccepted = false;
    bool m_appQuitting = false;
};

extern TSelectForm* SelectForm;

} // namespace numlab
