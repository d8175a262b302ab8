#include "ui/StyleContainer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "core/Voreinstellungen.h"
#include "platform/StyledText.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ColorChooser.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/Label.h"
#include "platform/gui/StyledTextArea.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/Window.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/ListColumns.h"
#include "ui/helpers/DialogHilfsroutinen.h"

using namespace platform::gui;

namespace {

std::function<void()>& DesignerRepaint() {
    static std::function<void()> repaint;
    return repaint;
}

Color ToGui(const GlobaleDaten::Color& c) {
    return {c.red, c.green, c.blue};
}

Color ToGui(const platform::RgbColour& c) {
    return {c.red, c.green, c.blue};
}

platform::RgbColour ToRgb(const Color& c) {
    return {c.red, c.green, c.blue};
}

// A style toggle is set only when it changes, so that its look is not redrawn for nothing.
void SetzeToggle(BevelButton& button, bool flag) {
    if (button.Value() != flag) {
        button.SetValue(flag);
        DialogHilfsroutinen::SetzeBevelDarkValue(button);
    }
}

// The menu's letter case does not decide the order of fonts.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
    });
}

// A whole size is written without a decimal part, a fractional one with its decimals.
std::string SizeText(double size) {
    if (size == std::trunc(size) && std::fabs(size) < 1e15)
        return std::to_string(static_cast<long long>(size));
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, size);
    return std::string(buffer, r.ptr);
}

} // namespace

StyleContainer::StyleContainer(Container& host, const std::string& name, int left, int top, unsigned locks) {
    CreateControls(host, name, left, top, locks);
    Open();
}

StyleContainer::~StyleContainer() {
    // The controls belong to the host window and may outlive the bar; they must not call back into it.
    for (BevelButton* b : {FontMenuPop, SizeMenuPop, BoldButton, ItalicButton, UnderLineButton})
        b->OnAction = nullptr;
    ColorButton->OnPaint = nullptr;
    ColorButton->OnMouseDown = nullptr;
}

void StyleContainer::CreateControls(Container& host, const std::string& name, int left, int top, unsigned locks) {
    Panel = &host.Add<PagePanel>(name, {left, top, kWidth, kHeight}, locks);
    TabPage& page = Panel->AddPage();
    const auto at = [&](int x, int y, int w, int h) { return Rect{left + x, top + y, w, h}; };

    FontMenuText = &page.Add<Label>("FontMenuText", at(0, 2, 61, 16));
    FontMenuText->SetText(Resourcen::ResSchriftartDP());
    FontMenuText->SetAlignment(Alignment::Left);
    FontMenuPop = &page.Add<BevelButton>("FontMenuPop", at(68, 0, 150, 20));
    FontMenuPop->OnAction = [this] { FontMenuPop_Action(); };
    SizeMenuText = &page.Add<Label>("SizeMenuText", at(236, 2, 55, 16));
    SizeMenuText->SetText(Resourcen::ResGroesseDP());
    SizeMenuText->SetAlignment(Alignment::Right);
    SizeMenuPop = &page.Add<BevelButton>("SizeMenuPop", at(296, 0, 43, 20));
    SizeMenuPop->OnAction = [this] { SizeMenuPop_Action(); };

    BoldButton = &page.Add<BevelButton>("BoldButton", at(375, 0, 20, 20));
    BoldButton->SetCaption("B");
    BoldButton->SetBold(true);
    BoldButton->OnAction = [this] { BoldButton_Action(); };
    ItalicButton = &page.Add<BevelButton>("ItalicButton", at(405, 0, 20, 20));
    ItalicButton->SetCaption("I");
    ItalicButton->SetItalic(true);
    ItalicButton->OnAction = [this] { ItalicButton_Action(); };
    UnderLineButton = &page.Add<BevelButton>("UnderLineButton", at(435, 0, 20, 20));
    // The toolkit's captions know no underline attribute; a combining low line draws it.
    UnderLineButton->SetCaption("U\u0332");
    UnderLineButton->OnAction = [this] { UnderLineButton_Action(); };

    ColorButtonText = &page.Add<Label>("ColorButtonText", at(481, 2, 44, 16));
    ColorButtonText->SetText(Resourcen::ResFarbeDP());
    ColorButtonText->SetAlignment(Alignment::Right);
    ColorButton = &page.Add<Canvas>("ColorButton", at(531, 0, 20, 20));
    ColorButton->OnPaint = [this](Graphics& g) { ColorButton_Paint(g); };
    ColorButton->OnMouseDown = [this](int, int, bool) {
        ColorButton_MouseDown();
        return true;
    };

    for (BevelButton* toggle : {BoldButton, ItalicButton, UnderLineButton})
        DialogHilfsroutinen::SetzeBevelDarkValue(*toggle);
    for (BevelButton* menu : {FontMenuPop, SizeMenuPop})
        DialogHilfsroutinen::SetzeBevelDarkButton(*menu);
}

void StyleContainer::Open() {
    DialogHilfsroutinen::DialogPrepare(Panel->OwnerWindow());
    TextFeld = nullptr;
    Bild = nullptr;
}

void StyleContainer::SetDesignerRepaint(std::function<void()> repaint) {
    DesignerRepaint() = std::move(repaint);
}

void StyleContainer::ErstelleSchriften() {
    auto& fonts = GlobaleDaten::SchriftArten;
    if (fonts.empty()) {
        fonts = Fonts::InstalledFamilies();
        std::stable_sort(fonts.begin(), fonts.end(), LessIgnoringCase);
    }
    FontMenuPop->RemoveAllRows();
    for (const std::string& font : fonts)
        FontMenuPop->AddRow(font);
}

void StyleContainer::ErstelleGroessen() {
    SizeMenuPop->RemoveAllRows();
    for (const std::string& size : ListColumns::SplitFields(kGroessen, ';'))
        SizeMenuPop->AddRow(size);
}

void StyleContainer::SetzeSchrift(const std::string& name) {
    FontMenuPop->SetCaption(name);
    for (int i = 0; i < FontMenuPop->RowCount(); ++i) {
        if (FontMenuPop->RowText(i) == name) {
            FontMenuPop->SetMenuValue(i);
            return;
        }
    }
}

void StyleContainer::SetzeGroesse(std::int64_t size) {
    const std::string text = std::to_string(size);
    SizeMenuPop->SetCaption(text == "0" ? std::string() : text);
    const auto sizes = ListColumns::SplitFields(kGroessen, ';');
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] == text) {
            SizeMenuPop->SetMenuValue(static_cast<int>(i));
            return;
        }
    }
}

void StyleContainer::SetzeText(StyledTextArea& area) {
    ErstelleSchriften();
    ErstelleGroessen();
    TextFeld = &area;
    area.SelectAll();
    const platform::TextStyle style = area.SelectionStyle();
    Farbe = ToGui(style.colour);
    SetzeSchrift(style.font);
    SetzeGroesse(static_cast<std::int64_t>(style.size));
}

void StyleContainer::SetStyleInfo() {
    if (!TextFeld)
        return;
    const platform::TextStyle style = TextFeld->SelectionStyle();
    if (SizeText(style.size) != SizeMenuPop->Caption())
        SetzeGroesse(static_cast<std::int64_t>(style.size));
    SetzeToggle(*BoldButton, style.bold);
    SetzeToggle(*ItalicButton, style.italic);
    SetzeToggle(*UnderLineButton, style.underline);
    if (ToGui(style.colour) != Farbe) {
        Farbe = ToGui(style.colour);
        ColorButton->Refresh();
    }
    if (style.font != FontMenuPop->Caption())
        SetzeSchrift(style.font);
}

void StyleContainer::SetzeText(Element& element) {
    if (Bild != &element) {
        Bild = &element;
        ErstelleSchriften();
        ErstelleGroessen();
        const std::string text = element.Text();
        if (!text.empty()) {
            // Several runs give no one style: the toggles go off, the captions empty, the colour stays.
            platform::TextStyle style;
            style.colour = ToRgb(Farbe);
            platform::StyleOfSingleRun(StringUtils::KorrLinuxToRTF(text), style);
            Farbe = ToGui(style.colour);
            SetzeToggle(*BoldButton, style.bold);
            SetzeToggle(*ItalicButton, style.italic);
            SetzeToggle(*UnderLineButton, style.underline);
            SetzeSchrift(style.font);
            SetzeGroesse(static_cast<std::int64_t>(style.size));
        } else {
            auto& vorEin = GlobaleDaten::VorEin;
            SetzeSchrift(vorEin ? vorEin->GetSchriftArtDrucker() : std::string("System"));
            SetzeGroesse(vorEin ? vorEin->GetSchriftGroesseDrucker() : 10);
            BoldButton->SetValue(false);
            ItalicButton->SetValue(false);
            UnderLineButton->SetValue(false);
            Farbe = ToGui(GlobaleDaten::Schwarz);
        }
    }
    ColorButton->Refresh();
}

void StyleContainer::AktualisiereBild() {
    if (!Bild)
        return;
    platform::TextStyle style;
    style.bold = BoldButton->Value();
    style.italic = ItalicButton->Value();
    style.underline = UnderLineButton->Value();
    style.colour = ToRgb(Farbe);
    style.font = FontMenuPop->Caption();
    style.size = static_cast<double>(ListColumns::LeadingWhole(SizeMenuPop->Caption()));
    Bild->SetText(StringUtils::KorrLinuxFromRTF(platform::StyleCarrier(style)));
    if (GlobaleDaten::VorEin && GlobaleDaten::VorEin->IstOffen("DruckLayout") && DesignerRepaint())
        DesignerRepaint()();
}

void StyleContainer::ToggleAction(BevelButton& button, void (StyledTextArea::*toggle)()) {
    // A bevel button keeps its look when clicked; the bar's toggles switch on every click.
    button.SetValue(!button.Value());
    DialogHilfsroutinen::SetzeBevelDarkValue(button);
    if (TextFeld)
        (TextFeld->*toggle)();
    else if (Bild)
        AktualisiereBild();
}

void StyleContainer::BoldButton_Action() {
    ToggleAction(*BoldButton, &StyledTextArea::ToggleSelectionBold);
}

void StyleContainer::ItalicButton_Action() {
    ToggleAction(*ItalicButton, &StyledTextArea::ToggleSelectionItalic);
}

void StyleContainer::UnderLineButton_Action() {
    ToggleAction(*UnderLineButton, &StyledTextArea::ToggleSelectionUnderline);
}

void StyleContainer::FontMenuPop_Action() {
    const int row = FontMenuPop->MenuValue();
    if (row < 0)
        return;
    FontMenuPop->SetCaption(FontMenuPop->RowText(row));
    if (TextFeld)
        TextFeld->SetSelectionFont(FontMenuPop->Caption());
    else if (Bild)
        AktualisiereBild();
}

void StyleContainer::SizeMenuPop_Action() {
    const int row = SizeMenuPop->MenuValue();
    if (row < 0)
        return;
    SizeMenuPop->SetCaption(SizeMenuPop->RowText(row));
    if (TextFeld)
        TextFeld->SetSelectionSize(ListColumns::LeadingNumber(SizeMenuPop->Caption()));
    else if (Bild)
        AktualisiereBild();
}

void StyleContainer::ColorButton_Paint(Graphics& g) {
    g.SetForeColor(ToGui(GlobaleDaten::Schwarz));
    g.DrawRect(0, 0, g.Width() - 1, g.Height() - 1);
    if (TextFeld)
        Farbe = ToGui(TextFeld->SelectionStyle().colour);
    g.SetForeColor(Farbe);
    g.FillRect(1, 1, g.Width() - 2, g.Height() - 2);
}

void StyleContainer::ColorButton_MouseDown() {
    Color start = Color::Black();
    if (TextFeld)
        start = ToGui(TextFeld->SelectionStyle().colour);
    else if (Bild)
        start = Farbe;
    if (!ColorChooser::Choose(Resourcen::ResTextfarbe(), start))
        return;
    Farbe = start;
    if (TextFeld)
        TextFeld->SetSelectionColour(Farbe);
    else if (Bild)
        AktualisiereBild();
    ColorButton->Refresh();
}
