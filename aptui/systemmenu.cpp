#include "aptui/systemmenu.h"

namespace aptui
{

SystemMenu::SystemMenu(QWidget* parent) : TesselGUIToolkit::CMenu(parent) {}

} // namespace aptui
