// The small modal window that asks for a preset's name, its author and the author's
// e-mail text before the configuration dialog saves the current parameters. It only
// collects the three texts and whether the user chose to save; the texts stay as the
// user left them from one showing to the next, unless the save flow offers a name.
#pragma once
#include <cstdint>
#include <memory>
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/SpeedButton.h"

class TnamePresetForm : public ui::Form {
public:
    TnamePresetForm();

    std::unique_ptr<ui::Edit> prName;
    std::unique_ptr<ui::Edit> prAuthor;
    std::unique_ptr<ui::SpeedButton> SpeedButton1;  // save
    std::unique_ptr<ui::Edit> authEmail;
    std::unique_ptr<ui::Image> Image1;              // background, heading and field labels
    std::unique_ptr<ui::SpeedButton> SpeedButton2;  // cancel
    // 1 when the last showing ended with the save button, 0 in every other case.
    int32_t accepted = 0;

    void FormCreate() override;
    // Each showing starts in the name field, its text selected, wherever the focus was
    // when the last one ended: typing names the preset, as the window asks.
    void FormShow() override;
    void FormActivate() override;
    void SpeedButton1Click();
    void SpeedButton2Click();

private:
    void createControls();
};

// Made hidden right after the configuration dialog, when the configuration run starts.
extern TnamePresetForm* namePresetForm;
