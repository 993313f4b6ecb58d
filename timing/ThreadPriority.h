#pragma once

// Asks for the calling thread, and only it, to run one step above its present priority (a nice
// value one lower). False when the system refuses; the thread then keeps its priority.
bool RaiseCurrentThreadPriority();
