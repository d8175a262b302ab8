#include "ui/dialogs/FixedTextSave.h"

#include "platform/db/Database.h"

namespace ui {

FixedTextSaveResult SaveFixedTexts(platform::db::Connection& db, const std::string& mandant,
                                   const std::string& textName, const std::vector<DialogLogic::FixedTextRow>& rows,
                                   const std::function<void()>& deleteList, const std::function<std::string()>& newId) {
    auto fail = [&db]() {
        FixedTextSaveResult r{false, db.ErrorMessage()};
        db.Rollback();
        return r;
    };
    deleteList();
    if (db.Error())
        return fail();
    std::int64_t nummer = 0;
    for (const auto& row : rows) {
        platform::db::Record rec;
        rec.SetText("ID", newId());
        rec.SetText("Mandant", mandant);
        rec.SetText("TextName", textName);
        rec.SetInteger("Nummer", nummer++);
        rec.SetText("Kuerzel", row.kuerzel);
        rec.SetText("Inhalt", row.inhalt);
        if (!db.InsertRecord("FestTexte", rec) || db.Error())
            return fail();
    }
    if (!db.Commit() || db.Error())
        return fail();
    return {};
}

} // namespace ui
