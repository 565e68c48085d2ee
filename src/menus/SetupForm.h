#pragma once
// The exercise setup screen: the chosen exercise's title, the number ranges
// the exercise offers, the problem count (the board size for the memory
// game) and the pupil's name. Print becomes available once range and count
// are chosen, continue once a name is typed as well; both create the
// exercise screen through the exercise factory. Back resets every choice.
#include "../controls/ImageList.h"
#include "../controls/Pictures.h"
#include "../controls/Screen.h"
#include "controls/AppearButton.h"

#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;

namespace numlab {

class TSetupForm : public Screen {
    Q_OBJECT
public:
    explicit TSetupForm(QWidget* parent = nullptr);
    ~TSetupForm() override;

    TTarvoImage2Btn* IZpet = nullptr;
    TObrazek* IZorbeta = nullptr;
    PictureControl* Priklady = nullptr;
    PictureControl* PravaSipka = nullptr;
    PictureControl* LevaSipka = nullptr;
    // The hint under the name box: what can be clicked next for this
    // exercise ("…Pokračuj nebo Tiskni", for the memory game "…Pokračuj").
    PictureControl* Pokyn = nullptr;
    // IDo20, IDo100, IPres100, IDes, IZap, IZlomky (range codes 1 to 6).
    std::array<TObrazek*, 6> IRange{};
    // I10, I20, I30, I40, I50.
    std::array<TObrazek*, 5> ICount{};
    QLineEdit* EJmeno = nullptr;
    // "Předčítat příklady": the problems read aloud (Speech.h). Where no
    // speech service runs, turning it on says so and it stays off.
    QCheckBox* CPredcitat = nullptr;
    TObrazek* ITiskni = nullptr;
    TObrazek* IPokracuj = nullptr;
    std::shared_ptr<ImageList> ILZpetON;
    std::shared_ptr<ImageList> ILZpetOUT;

    // Shows the screen for the exercise of the session settings.
    void Show();
    // Back to the main menu: every choice is reset and the screen hidden.
    void Close();

    // The name box, reached only through these.
    QString jmeno() const;
    void setJmeno(const QString& name);

    // Handlers.
    void IRangeClick(int range);
    void ICountClick(int k);
    void EJmenoChange();
    void TlacitkoPokracuj();
    void TlacitkoTiskni();
    void IPokracujClick();
    void ITiskniClick();
    void IZpetClick();
    void IZorbetaClick();
    void CPredcitatToggled(bool on);

    // The keyboard: name, ranges, counts, print, continue, help, back; Esc
    // is back, Enter in the name box continue.
    QList<QWidget*> keyboardOrder() const override;

    bool ContinueShown() const { return m_continue.shown(); }
    bool PrintShown() const { return m_print.shown(); }

    // Left of I10: 130, or 119 for the memory game.
    static constexpr int I10Left = 130;
    static constexpr int I10LeftMemoryGame = 119;
    static constexpr int I40Left = 125;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void loadTitle();
    bool continueDue() const;
    bool printDue() const;

    AppearButton m_continue{nullptr};
    AppearButton m_print{nullptr};
};

extern TSetupForm* SetupForm;

// The picture names of the setup screen (in Bitmap\Setup).
QString rangeChosenPicture(int range);    // cdo20h.bmp ...
QString rangeArrowPicture(int range);     // psdo20.bmp ...
QString rangeOffPicture(int range);       // cdo20off.bmp, cdo100of.bmp, czlomoff.bmp; empty for the others

} // namespace numlab
