// The framework's eleven callbacks: each hands its arguments to the application given as the user context.
#pragma once

namespace OrvEngine {

class IGameInterface;

// Registers all eleven with the application as their user context, in the framework's order.
void RegisterFrameworkCallbacks(IGameInterface& app);

} // namespace OrvEngine
