#include "settings/SettingsRecord.h"

SettingsRecord& processSettingsRecord() {
    static SettingsRecord record{};
    return record;
}
