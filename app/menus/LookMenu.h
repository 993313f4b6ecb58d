#pragma once

class TDravexBrikon;
class TMenuItem;

// The Settings menu's look: speed, block size, shapes' colours and background, each a choice
// among radio items, and four switches.
enum class TLook {
    Speed100,
    Speed250,
    Speed500,
    Speed750,
    Speed1000,
    Blocks8,
    Blocks16,
    Blocks24,
    ShapesBrighter,
    ShapesBright,
    ShapesDark,
    ShapesFullyRandom,
    BackBlack,
    BackMaroon,
    BackGreen,
    BackNavy,
    Gradient,
    FramedBlocks,
    HighlightPath,
    Sounds,
};

// Sets `look` on the control. `item` is the window's item that was clicked: a radio choice
// checks it (a file may have bound the handler to another item). A null control only checks it.
void ChooseLook(TDravexBrikon *control, TLook look, TMenuItem *item);
