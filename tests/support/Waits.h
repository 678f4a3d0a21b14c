#pragma once
// How long a test waits for what the window system will do (a window shown,
// exposed, framed or resized, a menu opened). A wait returns as soon as the
// thing has happened, so a generous bound costs a fast machine nothing and
// keeps a slow or busy one from failing a sound test.
inline constexpr int kWindowSystemWaitMs = 60'000;
