#pragma once
// Registers the templates of the hero stats panel, the rank-forms dialog, the fragment message,
// the settings dialog with its language list, and the help and credits views.
namespace kf {

class StatsAndSettingsTemplates {
public:
    // Registers each template unless one is registered under its path already.
    static void EnsureRegistered();
};

}  // namespace kf
