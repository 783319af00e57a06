#pragma pass
#include "shaders/include/surface.inc"

#if VERTEX
void main() { Surface(a_Position, a_Normal, _Flash); }
#endif
