/*
 * Turns a choice in the Settings menu into a call on the game control by way of one table.
 * ChooseLook finds the row of the choice, runs its setter and, for a radio choice, checks the
 * clicked item. The templates build each value into a function of its own, so a row needs no more
 * than a plain function pointer.
 */
#include "app/menus/LookMenu.h"

#include "app/menus/MenuItem.h"
#include "game/control/DravexBrikon.h"
#include "game/rules/GameEnums.h"
#include "graphics/Color.h"
#include "graphics/Gradient.h"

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
    TLook look;
    void (*set)(TDravexBrikon &control);
    bool radio; // a switch's item checks itself as it is clicked
};

// Rows are found by their look and not by position, so their order is free, but a look without a
// row does nothing. The switches read the control's present value and set the opposite: with the
// gradient on, the Gradient row calls SetGradient(false).
constexpr TLookRow kLook[] = {
    {TLook::Speed100, Speed<100>, true},
    {TLook::Speed250, Speed<250>, true},
    {TLook::Speed500, Speed<500>, true},
    {TLook::Speed750, Speed<750>, true},
    {TLook::Speed1000, Speed<1000>, true},
    {TLook::Blocks8, BlockSize<8>, true},
    {TLook::Blocks16, BlockSize<16>, true},
    {TLook::Blocks24, BlockSize<24>, true},
    {TLook::ShapesBrighter, ShapeColors<fcsBrighter>, true},
    {TLook::ShapesBright, ShapeColors<fcsBright>, true},
    {TLook::ShapesDark, ShapeColors<fcsDark>, true},
    {TLook::ShapesFullyRandom, ShapeColors<fcsFullyRandom>, true},
    {TLook::BackBlack, Background<clBlack, 0x464646>, true},
    {TLook::BackMaroon, Background<clMaroon, 0x000040>, true},
    {TLook::BackGreen, Background<clGreen, 0x004000>, true},
    {TLook::BackNavy, Background<clNavy, 0x4F0000>, true},
    {TLook::Gradient, [](TDravexBrikon &c) { c.SetGradient(!c.Gradient()); }, false},
    {TLook::FramedBlocks, [](TDravexBrikon &c) { c.SetFramedBlock(!c.FramedBlock()); }, false},
    {TLook::HighlightPath, [](TDravexBrikon &c) { c.SetHighlightPath(!c.HighlightPath()); }, false},
    {TLook::Sounds, [](TDravexBrikon &c) { c.SetPlaySound(!c.PlaySound()); }, false},
};

} // namespace

void ChooseLook(TDravexBrikon *control, TLook look, TMenuItem *item) {
    for (const TLookRow &row : kLook) {
        if (row.look != look)
            continue;
        if (control != nullptr)
            row.set(*control);
        // SetChecked(true) on a radio item also clears the marks of the radio items beside it.
        // Done for a switch, it would leave the item checked after switching off.
        if (row.radio && item != nullptr)
            item->SetChecked(true);
        return;
    }
}
