// Spell marking of text fields and text areas through gspell, which finds the hunspell dictionaries by
// way of enchant.

#include <gspell/gspell.h>

#include "platform/gui/Internal.h"
#include "platform/gui/TextArea.h"
#include "platform/gui/TextField.h"

namespace platform::gui {

namespace {

Gtk::Entry& EntryOf(const Control& control) {
    return dynamic_cast<Gtk::Entry&>(control.Impl().Outer());
}

Gtk::TextView& ViewOf(const Control& control) {
    return dynamic_cast<Gtk::TextView&>(control.Impl().Inner());
}

const GspellLanguage* LanguageFor(const std::string& language) {
    return language.empty() ? gspell_language_get_default() : gspell_language_lookup(language.c_str());
}

// A checker of its own for each control: the language menu of one text area changes only that one.
GspellChecker* NewChecker(const std::string& language) {
    const GspellLanguage* found = LanguageFor(language);
    return found ? gspell_checker_new(found) : nullptr;
}

} // namespace

bool TextField::SetSpellChecking(bool on, const std::string& language) {
    GtkEntry* entry = EntryOf(*this).gobj();
    GspellEntry* spell = gspell_entry_get_from_gtk_entry(entry);
    if (!on) {
        gspell_entry_set_inline_spell_checking(spell, FALSE);
        return true;
    }
    GspellChecker* checker = NewChecker(language);
    if (!checker) {
        gspell_entry_set_inline_spell_checking(spell, FALSE);
        return false;
    }
    gspell_entry_buffer_set_spell_checker(gspell_entry_buffer_get_from_gtk_entry_buffer(gtk_entry_get_buffer(entry)),
                                          checker);
    g_object_unref(checker);
    gspell_entry_set_inline_spell_checking(spell, TRUE);
    return true;
}

bool TextField::SpellChecking() const {
    return gspell_entry_get_inline_spell_checking(gspell_entry_get_from_gtk_entry(EntryOf(*this).gobj()));
}

std::vector<std::string> TextField::MisspeltWords() const {
    std::vector<std::string> words;
    GtkEntry* entry = EntryOf(*this).gobj();
    PangoAttrList* list = gtk_entry_get_attributes(entry);
    if (!list)
        return words;
    const std::string text = gtk_entry_get_text(entry);
    GSList* attributes = pango_attr_list_get_attributes(list);
    for (GSList* at = attributes; at; at = at->next) {
        auto* attribute = static_cast<PangoAttribute*>(at->data);
        // The field carries no attributes of its own: every underline is the checker's.
        if (attribute->klass->type == PANGO_ATTR_UNDERLINE &&
            reinterpret_cast<PangoAttrInt*>(attribute)->value != PANGO_UNDERLINE_NONE &&
            attribute->start_index < text.size() && attribute->end_index > attribute->start_index)
            words.push_back(text.substr(attribute->start_index, attribute->end_index - attribute->start_index));
    }
    g_slist_free_full(attributes, reinterpret_cast<GDestroyNotify>(pango_attribute_destroy));
    return words;
}

bool TextArea::SetSpellChecking(bool on, const std::string& language) {
    GtkTextView* view = ViewOf(*this).gobj();
    GspellTextView* spell = gspell_text_view_get_from_gtk_text_view(view);
    if (!on) {
        gspell_text_view_set_inline_spell_checking(spell, FALSE);
        gspell_text_view_set_enable_language_menu(spell, FALSE);
        return true;
    }
    GspellChecker* checker = NewChecker(language);
    if (!checker) {
        gspell_text_view_set_inline_spell_checking(spell, FALSE);
        return false;
    }
    gspell_text_buffer_set_spell_checker(gspell_text_buffer_get_from_gtk_text_buffer(gtk_text_view_get_buffer(view)),
                                         checker);
    g_object_unref(checker);
    gspell_text_view_set_inline_spell_checking(spell, TRUE);
    gspell_text_view_set_enable_language_menu(spell, TRUE);
    return true;
}

bool TextArea::SpellChecking() const {
    return gspell_text_view_get_inline_spell_checking(gspell_text_view_get_from_gtk_text_view(ViewOf(*this).gobj()));
}

std::vector<std::string> TextArea::MisspeltWords() const {
    auto buffer = ViewOf(*this).get_buffer();
    // The checker's mark is the one underlining tag without a name: the styles' tags all have names.
    std::vector<Glib::RefPtr<Gtk::TextTag>> marks;
    buffer->get_tag_table()->foreach ([&](const Glib::RefPtr<Gtk::TextTag>& tag) {
        if (tag->property_name().get_value().empty() && tag->property_underline_set().get_value() &&
            tag->property_underline().get_value() != Pango::UNDERLINE_NONE)
            marks.push_back(tag);
    });
    std::vector<std::pair<int, std::string>> found;
    for (const auto& tag : marks) {
        Gtk::TextIter at = buffer->begin();
        while (!at.is_end()) {
            if (!at.starts_tag(tag) && !at.forward_to_tag_toggle(tag))
                break;
            if (!at.starts_tag(tag))
                continue;
            Gtk::TextIter end = at;
            end.forward_to_tag_toggle(tag);
            found.emplace_back(at.get_offset(), buffer->get_text(at, end).raw());
            at = end;
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> words;
    for (auto& [offset, word] : found)
        words.push_back(std::move(word));
    return words;
}

} // namespace platform::gui
