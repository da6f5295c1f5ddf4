// The framework's eleven callbacks: each hands its arguments to the application object given as the
// user context.
#pragma once

// Registers all eleven with the application object as their user context, in the framework's order.
class CGameInterface;
void RegisterCallbacks(CGameInterface& app);
