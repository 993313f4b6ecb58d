#include "app/menus/LookMenu.h"

#include "app/menus/MenuItem.h"
#include "game/control/DravexBrikon.h"
#include "game/rules/GameEnums.h"
#include "graphics/Color.h"
#include "graphics/Gradient.h"

#include <cstring>

namespace {

// The setters a row names, with the value they set.
template <int Ms> void Speed(TDravexBrikon &c) {
    c.SetSpeed(Ms);
}
template <int Size> void BlockSize(TDravexBrikon &c) {
    c.SetBlockSize(Size);
}
template <TFigColorSet Set> void ShapeColors(TDravexBrikon &c) {
    c.SetFigColorSet(Set);
}
template <TColor Color1, TColor Color2> void Background(TDravexBrikon &c) {
    c.Background()->SetColor1(Color1);
    c.Background()->SetColor2(Color2);
}

struct TLookRow {
    const char *item;
    void (*set)(TDravexBrikon &control);
    bool radio; // a switch's item checks itself as it is clicked
};

constexpr TLookRow kLook[] = {
    {"N011", Speed<100>, true},
    {"N0251", Speed<250>, true},
    {"N051", Speed<500>, true},
    {"N0751", Speed<750>, true},
    {"N11", Speed<1000>, true},
    {"N81", BlockSize<8>, true},
    {"N161", BlockSize<16>, true},
    {"N241", BlockSize<24>, true},
    {"Brighter1", ShapeColors<fcsBrighter>, true},
    {"Bright1", ShapeColors<fcsBright>, true},
    {"Dark1", ShapeColors<fcsDark>, true},
    {"Fullyrandom1", ShapeColors<fcsFullyRandom>, true},
    {"Black1", Background<clBlack, 0x464646>, true},
    {"Maroon1", Background<clMaroon, 0x000040>, true},
    {"Green1", Background<clGreen, 0x004000>, true},
    {"Navy1", Background<clNavy, 0x4F0000>, true},
    {"Shapeswithgradient1", [](TDravexBrikon &c) { c.SetGradient(!c.Gradient()); }, false},
    {"Framedblocks1", [](TDravexBrikon &c) { c.SetFramedBlock(!c.FramedBlock()); }, false},
    {"Highlightshapepath1", [](TDravexBrikon &c) { c.SetHighlightPath(!c.HighlightPath()); },
     false},
    {"Playsounds1", [](TDravexBrikon &c) { c.SetPlaySound(!c.PlaySound()); }, false},
};

} // namespace

void ChooseLook(TDravexBrikon *control, const char *itemName, TMenuItem *item) {
    for (const TLookRow &row : kLook) {
        if (std::strcmp(row.item, itemName) != 0)
            continue;
        if (control != nullptr)
            row.set(*control);
        if (row.radio && item != nullptr)
            item->SetChecked(true);
        return;
    }
}
