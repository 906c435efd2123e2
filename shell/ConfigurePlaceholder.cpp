#include "ConfigurePlaceholder.h"

ConfigurePlaceholder::ConfigurePlaceholder() {
    BorderStyle = ui::bsToolWindow;
    Caption = "Configure";
    Visible = true;
    setBounds(100, 100, 653, 424);
}
