#pragma once

// Bounds that keep a crafted file from driving the reader's recursion deep; the writer refuses to
// write what the reader would refuse to read.
inline constexpr int kMaxComponentDepth = 32; // levels of components below the window
inline constexpr int kMaxContainedDepth = 8;  // contained objects within contained objects

// The signature that starts the component stream.
inline constexpr char kStreamSignature[] = "TPF0";
