// Stands in for the configuration dialog until it exists: a plain window that ends
// the configuration run when it is closed.
#pragma once
#include "ui/Form.h"

class ConfigurePlaceholder : public ui::Form {
public:
    ConfigurePlaceholder();
};
