#pragma once
#include <cstdint>

#include "core/windows/popup.h"

namespace cv {

class Button;
class Image;
class Node;
class Text;

// The bank's window: how many coins it holds, a bar towards the full bank, and the button that takes
// them all once it holds the first target. It sits in the home screen, hidden, and opens on
// "Popup.ShowPiggyBank" while active. Nothing in the game fills the bank.
class PiggyBankPopup : public Popup {
public:
    Text* txtPlayerCoinInBank = nullptr;
    Node* progressBankGroup = nullptr;
    Image* fillBank = nullptr;
    Text* txtCoinTarget1 = nullptr;
    Text* txtCoinTarget2 = nullptr;
    Node* coinsTargetIcon = nullptr;
    Text* description = nullptr;
    Button* btnBuy = nullptr;
    Node* onBtn = nullptr;
    Node* offBtn = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Show() override;
    void OnClickClose() override;

    void UpdateViewBank();
    void OnClickBuy();

    static int32_t Bank();
    static bool IsCanShowProgress();
    static bool IsCanBuy();

    // The window, hidden, under the parent where the home screen places it.
    static PiggyBankPopup& Place(Node& parent);

private:
    void SetUpView(int32_t bank);
};

}  // namespace cv
