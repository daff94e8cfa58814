/*
 * Declares the account screen, which is its own delegate and data source for the picker, its sheet
 * and the name field. Two flows run through it: a name edit goes from EditarNombre through
 * CambiarNombre to operarAction, and a language change from createPicker through closePicker and
 * CambiarIdioma to operarIdiomaAction. Both replies pass through requestFinished, and both results
 * end up in the session store, from which cargarDatos fills the labels. The public fields are
 * outlets and state that the layout code and these methods share.
 */
#pragma once

#include "common/Banner.h"
#include "common/Screen.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/Toolbar.h"

#include <memory>
#include <string>

namespace zarvo::shell {

// The player's account: user id, coach name (renamed here), game language
// (chosen from the server's list) and logout or account deletion.
class MiCuentaViewController final : public common::Screen,
                                     public common::BannerHost,
                                     public platform::ui::PickerViewDataSource,
                                     public platform::ui::PickerViewDelegate,
                                     public platform::ui::TextFieldDelegate,
                                     public platform::ui::ActionSheetDelegate {
public:
    // The constructor is protected, so screens are made here and held by shared_ptr.
    static std::shared_ptr<MiCuentaViewController> make();
    const char* className() const override { return "MiCuentaViewController"; }

    // The account reply; read on the next appearance.
    void setDict(common::Reply reply) { dict = std::move(reply); }

    // btnMod1 calls these two in turn: the first opens the field, the second closes it and sends
    // the text. A background tap with the view raised also calls the second.
    void EditarNombre(platform::ui::Control& sender);
    void CambiarNombre();
    void createPicker(platform::ui::Control& sender);
    void closePicker();
    void CambiarIdioma();
    void backgroundTap(platform::ui::Control& sender);
    void textFieldDoneEditing(platform::ui::Control& sender);

    void requestFinished(const std::string& tag, const common::Reply& reply) override;

    // Picker.
    int numberOfComponents(platform::ui::PickerView&) override { return 1; }
    int numberOfRows(platform::ui::PickerView&, int component) override;
    std::optional<float> widthForComponent(platform::ui::PickerView&, int) override {
        return 240.0f;
    }
    float rowHeight(platform::ui::PickerView&, int) override { return 40; }
    std::optional<std::string> titleForRow(platform::ui::PickerView&, int row,
                                           int component) override;
    void didSelectRow(platform::ui::PickerView&, int row, int component) override;
    // Keyboard.
    void didBeginEditing(platform::ui::TextField& field) override;

    common::Reply dict;
    platform::foundation::Value textosMiCuenta = platform::foundation::Value::object();
    platform::foundation::Value textosComun = platform::foundation::Value::object();
    // Language codes in picker order. Row 0 is not a language to choose, and a reply without a
    // list leaves the old one in place.
    platform::foundation::Value arrayIdiomas = platform::foundation::Value::array();
    // Stays 0 until a language row is picked, and closePicker sends nothing while it is 0.
    int id_idioma_sel = 0;
    // The code sent by the last language change; stored once the server agrees.
    std::string idiomaEnviado;
    // The view is raised while the name is typed.
    bool subida = false;

    // Made anew by each createPicker; closePicker needs the sheet to dismiss it.
    std::shared_ptr<platform::ui::ActionSheet> aac;
    std::shared_ptr<platform::ui::PickerView> myPickerView;
    std::shared_ptr<platform::ui::Toolbar> pickerDateToolbar;

    platform::ui::LabelPtr txtTit1, txtTit2, txtTit3, lblId, lblNombre, lblIdioma, lblLogoutDelete,
        txtTituloPantalla;
    std::shared_ptr<platform::ui::TextField> txtNewNombre;
    platform::ui::ButtonPtr btnMod1, btnMod2, btnMod3, btnAtras, btnHome;

protected:
    MiCuentaViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void cargarDatos();
    void cargaTextosPantalla();
    void operarAction(const common::Reply& reply);
    void operarIdiomaAction(const common::Reply& reply);
    // A negative amount raises the view and a positive one lowers it; keeping subida in step is
    // left to the caller.
    void moveView(float by);
    void alert(const std::string& message);
    // The mi_cuenta text of the language list's row, "" outside it.
    std::string codeAt(int row) const;
};

} // namespace zarvo::shell
