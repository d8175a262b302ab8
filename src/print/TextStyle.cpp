#include "print/TextStyle.h"

#include "print/DragCanvas.h"
#include "print/DruckLayout.h"
#include "print/TextStylePalette.h"
#include "ui/FensterRoutinen.h"
#include "ui/StyleContainer.h"
#include "ui/helpers/DialogHilfsroutinen.h"

// The style bar's view of the element: its RTF, read and replaced whole.
class TextStyle::Element : public StyleContainer::Element {
public:
    DragPicPtr pic;
    std::string Text() const override { return pic ? pic->Text : std::string(); }
    void SetText(const std::string& text) override {
        if (pic)
            pic->Text = text;
    }
};

namespace {

std::unique_ptr<TextStyle>& Einzige() {
    static std::unique_ptr<TextStyle> palette;
    return palette;
}

class Palette : public TextStylePalette {
public:
    bool IstOffen() const override { return Einzige() && Einzige()->IsOpen(); }
    void Show() override { TextStyle::Instance().Show(); }
    void Close() override {
        if (Einzige() && Einzige()->IsOpen())
            Einzige()->Close();
    }
    void SetzeText(const DragPicPtr& element) override { TextStyle::Instance().SetzeText(element); }
};

} // namespace

TextStyle& TextStyle::Instance() {
    // A closed palette is made anew on its next use.
    if (!Einzige() || !Einzige()->IsOpen())
        Einzige() = std::make_unique<TextStyle>();
    return *Einzige();
}

bool TextStyle::Exists() {
    return Einzige() != nullptr;
}

void TextStyle::Release() {
    Einzige().reset();
}

TextStylePalette* TextStyle::AlsPalette() {
    static Palette palette;
    return &palette;
}

TextStyle::TextStyle() : Window(Kind::Floating, 577, 44), element_(std::make_unique<Element>()) {
    SetTitle("");
    SetResizable(false);
    SetCloseBox(false);
    SetMinimizeBox(false);
    SetMaximizeBox(false);
    SetMinimumSize(577, 44);
    SetMaximumSize(577, 44);
    Stile = std::make_unique<StyleContainer>(*this, "Stile", 13, 13);
}

TextStyle::~TextStyle() = default;

void TextStyle::SetzeText(const DragPicPtr& element) {
    if (element_->pic == element && Stile->Bild == element_.get())
        return;
    element_->pic = element;
    // The bar compares the element it is handed with the one it holds; a new element is a new binding.
    Stile->Bild = nullptr;
    Stile->SetzeText(*element_);
}

void TextStyle::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeDialogInfo(*this, kFensterName);
}

void TextStyle::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
}

bool TextStyle::Event_KeyDown(const platform::gui::KeyEvent& key) {
    // Every key counts as handled: the palette has nothing to type into.
    if (DruckLayout* designer = DruckLayout::Offen())
        designer->Gezeigt().TastenSchiebe(key);
    return true;
}
