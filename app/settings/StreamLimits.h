#pragma once

#include <QtGlobal>

// Bounds that keep a crafted file from driving the reader's recursion deep or its work long. The
// game's own file is about 3.5 KiB with 39 components and texts of a few dozen characters.
//
// The writer refuses the nesting, components and texts that the reader would refuse, but not the
// size: refusing it would keep the window from closing. The size is bounded where a file is read
// instead: a file whose window could come out larger (a Latin-1 text becomes UTF-8, properties
// the file leaves out are written, a shown window stores Visible, marks and numbers change) is
// refused there, so what the game writes it reads again.
inline constexpr int kMaxComponentDepth = 32; // levels of components below the window
inline constexpr int kMaxContainedDepth = 8;  // contained objects within contained objects
inline constexpr int kMaxComponents = 512;    // components below the window, all levels
// One text in UTF-16 code units (QString::size()), a long path among them; as UTF-8 it takes at
// most three bytes a unit.
inline constexpr qsizetype kMaxTextLength = 4096;
inline constexpr qsizetype kMaxFileSize = 64 * 1024; // header and stream

// The signature that starts the component stream.
inline constexpr char kStreamSignature[] = "TPF0";
