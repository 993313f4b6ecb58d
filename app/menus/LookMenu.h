#pragma once

class TDravexBrikon;
class TMenuItem;

// The Settings menu's look: speed, block size, shapes' colours and background, each a choice
// among radio items, and four switches. The settings file binds each item to a handler of its
// own name, so each of those handlers passes its item here by name.
//
// `item` is the window's item of that name: a radio choice checks it (a file may have bound the
// handler to another item). Unknown names do nothing; a null control only checks the item.
void ChooseLook(TDravexBrikon *control, const char *itemName, TMenuItem *item);
