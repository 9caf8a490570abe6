/*
 * Builds the player profile with its timed tasks, makes one profile current, and turns profiles
 * into XML or JSON and back. Both readers start from Create and then overwrite what the text
 * holds. StoredOrder and JsonOrder pair each task with its element name, so a writer and its
 * reader work from the same list. A profile that was read is not handed to the clock until SetMain
 * is called with it. A missing or malformed task makes the whole read return null.
 */
#include "foundation/current_user.hpp"

#include <charconv>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/log.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/true_time.hpp"
#include "foundation/user_utils.hpp"

namespace kf {

using engine::DateTime;

std::shared_ptr<CurrentUser> CurrentUser::Create() {
    // The constructor is private, which rules out make_shared. The shared_ptr must own the object
    // before MakeTasks runs, as weak_from_this would otherwise give an empty pointer.
    std::shared_ptr<CurrentUser> u(new CurrentUser());
    u->hardwareID = engine::Platform::deviceUniqueIdentifier();
    u->MakeTasks();
    return u;
}

void CurrentUser::MakeTasks() {
    // Tasks get a weak pointer back because the profile owns them; a strong one would form a cycle
    // that keeps both sides alive.
    std::weak_ptr<CurrentUser> self = weak_from_this();
    onlineRewardSchedule = std::make_shared<OnlineRewardSchedule>(self);
    _freeCoinSchedule = std::make_shared<FreeCoinSchedule>(self);
    _freeCoinVideoSchedule = std::make_shared<FreeCoinVideoSchedule>(self);
    _freeGemSchedule = std::make_shared<FreeGemSchedule>(self);
    _freeGemVideoSchedule = std::make_shared<FreeGemVideoSchedule>(self);
    _CommonChestSchedule = std::make_shared<CommonChestSchedule>(self);
    _EpicChestSchedule = std::make_shared<EpicChestSchedule>(self);
    _OnedaySchedule = std::make_shared<OnedaySchedule>(self);
    _FreeSpinVideoSchedule = std::make_shared<FreeSpinVideoSchedule>(self);
    _X2SuperSaleSchedule = std::make_shared<X2SuperSaleSchedule>(self);
    _SaleHeroSchedule = std::make_shared<SaleHeroSchedule>(self);
    lifeSystem = std::make_shared<LifeSystemTask>(self);
}

std::shared_ptr<CurrentUser> CurrentUser::main() {
    if (!main_) SetMain(Create());
    return main_;
}

void CurrentUser::SetMain(std::shared_ptr<CurrentUser> user) {
    // main_ is set before the tasks are scheduled, so a call to main() during scheduling finds
    // this profile instead of creating another. Null clears the current profile, and the next
    // main() makes a fresh one.
    main_ = std::move(user);
    if (!main_) return;
    for (auto& t : main_->TasksInScheduleOrder()) TrueTime::Schedule(t);
}

std::vector<std::shared_ptr<ScheduledTask>> CurrentUser::TasksInScheduleOrder() const {
    return {onlineRewardSchedule,   _freeCoinSchedule,    _freeCoinVideoSchedule, _freeGemSchedule,
            _freeGemVideoSchedule,  _CommonChestSchedule, _EpicChestSchedule,     _OnedaySchedule,
            _FreeSpinVideoSchedule, _X2SuperSaleSchedule, _SaleHeroSchedule,      lifeSystem};
}

void CurrentUser::Save() { UserUtils::WriteProfileOnDevice(*this); }

// Names and task times play no part, so two profiles with empty user ids and the same device id
// compare equal.
bool CurrentUser::CompareTo(const CurrentUser& another) const {
    return userID == another.userID && hardwareID == another.hardwareID;
}

namespace {
// The element order of the stored text (the free-spin element comes before the day element).
std::vector<std::pair<const char*, ScheduledTask*>> StoredOrder(const CurrentUser& u) {
    // The order shapes only the written text, since Deserialize finds elements by name. A pair
    // added here makes texts stored without that element unreadable, because a missing element
    // gives null. The raw pointers are valid only while u keeps its tasks.
    return {{CurrentUser::Str_Life_Element, u.lifeSystem.get()},
            {CurrentUser::Str_onlineReward_Element, u.onlineRewardSchedule.get()},
            {CurrentUser::Str_freeCoinSchedule_Element, u._freeCoinSchedule.get()},
            {CurrentUser::Str_freeCoinVideoSchedule_Element, u._freeCoinVideoSchedule.get()},
            {CurrentUser::Str_freeGemSchedule_Element, u._freeGemSchedule.get()},
            {CurrentUser::Str_freeGemVideoSchedule_Element, u._freeGemVideoSchedule.get()},
            {CurrentUser::Str_CommonChestSchedule_Element, u._CommonChestSchedule.get()},
            {CurrentUser::Str_EpicChestSchedule_Element, u._EpicChestSchedule.get()},
            {CurrentUser::Str_FreeSpinVideoSchedule, u._FreeSpinVideoSchedule.get()},
            {CurrentUser::Str_OnedaySchedule_Element, u._OnedaySchedule.get()},
            {CurrentUser::Str_X2SuperSaleSchedule, u._X2SuperSaleSchedule.get()},
            {CurrentUser::Str_HeroSaleSchedule, u._SaleHeroSchedule.get()}};
}
// The member order of the JSON form: the task elements in field order, the lives last.
std::vector<std::pair<const char*, ScheduledTask*>> JsonOrder(const CurrentUser& u) {
    return {{CurrentUser::Str_onlineReward_Element, u.onlineRewardSchedule.get()},
            {CurrentUser::Str_freeCoinSchedule_Element, u._freeCoinSchedule.get()},
            {CurrentUser::Str_freeCoinVideoSchedule_Element, u._freeCoinVideoSchedule.get()},
            {CurrentUser::Str_freeGemSchedule_Element, u._freeGemSchedule.get()},
            {CurrentUser::Str_freeGemVideoSchedule_Element, u._freeGemVideoSchedule.get()},
            {CurrentUser::Str_CommonChestSchedule_Element, u._CommonChestSchedule.get()},
            {CurrentUser::Str_EpicChestSchedule_Element, u._EpicChestSchedule.get()},
            {CurrentUser::Str_OnedaySchedule_Element, u._OnedaySchedule.get()},
            {CurrentUser::Str_FreeSpinVideoSchedule, u._FreeSpinVideoSchedule.get()},
            {CurrentUser::Str_X2SuperSaleSchedule, u._X2SuperSaleSchedule.get()},
            {CurrentUser::Str_HeroSaleSchedule, u._SaleHeroSchedule.get()},
            {CurrentUser::Str_Life_Element, u.lifeSystem.get()}};
}
}  // namespace

std::string CurrentUser::SerializeJSON() const {
    // ordered_json keeps insertion order, so the text follows JsonOrder; plain json would sort the
    // members by name.
    nlohmann::ordered_json j;
    j["name"] = name;
    j["device"] = hardwareID;
    for (auto [element, task] : JsonOrder(*this)) {
        TaskElement e{element, {}};
        task->Serialize(e);
        // Tick counts stay texts, as in the stored form: they are too long for a reader's doubles.
        nlohmann::ordered_json attributes = nlohmann::ordered_json::object();
        for (auto& [k, v] : e.attributes) attributes[k] = v;
        j[element] = std::move(attributes);
    }
    return j.dump();
}

std::shared_ptr<CurrentUser> CurrentUser::DeserializeJSON(std::string_view jsonText) {
    nlohmann::json j = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return nullptr;
    // Create supplies the values for absent members: without "device" the profile keeps this
    // device's id.
    auto u = Create();
    for (auto [key, field] : {std::pair{"name", &u->name}, std::pair{"device", &u->hardwareID}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        // An absent name or device is accepted, but one of another type, such as "name": 5,
        // rejects the text.
        if (!it->is_string()) return nullptr;
        *field = it->get<std::string>();
    }
    for (auto [element, task] : JsonOrder(*u)) {
        auto it = j.find(element);
        if (it == j.end() || !it->is_object()) return nullptr;
        TaskElement e{element, {}};
        // Plain json iterates in key order, so attributes can reach the task in another order than
        // Serialize wrote them.
        for (auto a = it->begin(); a != it->end(); ++a) {
            if (!a->is_string()) return nullptr;
            e.attributes.emplace_back(a.key(), a->get<std::string>());
        }
        if (!task->Deserialize(e)) return nullptr;
    }
    return u;
}

std::string CurrentUser::Serialize() const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("user");
    // A profile without a save time gets no attribute, so it reads back as unset rather than as 0.
    if (lastSave) root.append_attribute("lastSave") = std::to_string(*lastSave).c_str();
    root.append_attribute("id") = userID.c_str();
    root.append_attribute("device") = hardwareID.c_str();
    root.append_attribute("name") = name.c_str();
    for (auto [element, task] : StoredOrder(*this)) {
        pugi::xml_node child = root.append_child(element);
        TaskElement e{element, {}};
        task->Serialize(e);
        for (auto& [k, v] : e.attributes) child.append_attribute(k.c_str()) = v.c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    // pugixml ends the document with a line break; the loop below strips it so that the text ends
    // with the root's closing tag.
    std::string text = out.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

std::shared_ptr<CurrentUser> CurrentUser::Deserialize(std::string_view xmlText) {
    pugi::xml_document doc;
    // The length is passed because a string_view need not end in a zero byte.
    pugi::xml_parse_result ok =
        doc.load_buffer(xmlText.data(), xmlText.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!ok) return nullptr;
    pugi::xml_node root = doc.child("user");
    if (!root) return nullptr;
    auto u = Create();
    if (pugi::xml_attribute a = root.attribute("lastSave")) {
        std::string_view s = a.value();
        int64_t ticks = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), ticks);
        // The number must fill the whole attribute: "123" gives 123, while "12x" stops at the x
        // with ec clear and is caught by the test on p. An empty text or a number beyond int64_t
        // sets ec.
        if (ec != std::errc() || p != s.data() + s.size()) return nullptr;
        u->lastSave = ticks;
    }
    if (auto a = root.attribute("name")) u->name = a.value();
    if (auto a = root.attribute("id")) u->userID = a.value();
    if (auto a = root.attribute("device")) u->hardwareID = a.value();
    for (auto [element, task] : StoredOrder(*u)) {
        pugi::xml_node child = root.child(element);
        if (!child) return nullptr;
        TaskElement e{element, {}};
        for (pugi::xml_attribute a : child.attributes()) e.attributes.emplace_back(a.name(), a.value());
        // A failure here drops u together with the tasks already filled, so the caller does not
        // receive half a profile.
        if (!task->Deserialize(e)) return nullptr;
    }
    return u;
}

}  // namespace kf
