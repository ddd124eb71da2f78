// The help and settings screen, and the small settings window that shares its controls.
#pragma once

namespace Qb::Kivo {

class CanvasHelp;
class CanvasSetting;

// Also files the help pictures in the data asset library.
void BuildHelp(CanvasHelp& screen);
void BuildSettingWindow(CanvasSetting& screen);

}  // namespace Qb::Kivo
