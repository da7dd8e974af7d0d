#pragma once
#include <functional>
#include <string>

#include "core/windows/popup.h"

namespace cv {

class Button;
class Node;
class Text;
struct StoreListing;

// The sandbox store's purchase sheet: it slides up from the bottom edge with the product, its price
// and a line saying that no money is charged, and answers once, with confirm or cancel.
class PurchaseSheet : public Popup {
public:
    Node* sheet = nullptr;
    Text* txtProduct = nullptr;
    Text* txtPrice = nullptr;
    Text* txtState = nullptr;
    Button* btnConfirm = nullptr;
    Button* btnCancel = nullptr;
    // Confirmed (true) or cancelled (false), once a sheet.
    std::function<void(bool)> onAnswer;

    void OnCreated() override;
    void OnDestroyed() override;
    void Open(const StoreListing& product);
    // The payment went through: the sheet says so and slides away.
    void ShowPaid();
    void Hide() override;
    bool Answered() const { return answered_; }

private:
    void Answer(bool confirmed);
    float restY_ = 0;
    bool answered_ = false;
    bool sheetOpen_ = false;
};

}  // namespace cv
