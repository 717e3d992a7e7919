/*
 * Checks how FieldReader fills C++ variables from a JSON object. Absent keys and values of the
 * wrong kind both leave the variable alone, but wrong kinds are also named in an error text, and
 * the Data and Layout styles treat some numbers differently. The table test reads each JSON text
 * into a fresh Record, then compares the error text and the values. The second test looks at the
 * log: a reader built with an owner's name writes one warning when it is destroyed, and the
 * innermost living FieldSource supplies the place in brackets.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"

namespace engine {

enum class Pace { Slow = 0, Medium = 1, Quick = 4 };
// The argument's value is ignored; its type alone picks this table. The values have a gap, so a
// number has to match an entry and not just lie in a range: 4 reads as Quick, while 3 is refused.
constexpr std::array<std::pair<Pace, std::string_view>, 3> EnumNames(Pace) {
    return {{{Pace::Slow, "Slow"}, {Pace::Medium, "Medium"}, {Pace::Quick, "Quick"}}};
}

namespace {

// The defaults differ from the values the cases read, so a kept field can be told from one that
// was set.
struct Record {
    bool flag = false;
    int count = 7;
    uint8_t level = 9;
    float speed = 1.5f;
    std::string label = "keep";
    Vector2 size{1, 2};
    Vector3 where{1, 2, 3};
    Vector4 pad{1, 2, 3, 4};
    Color tint{0.5f, 0.5f, 0.5f, 1};
    std::vector<std::string> tags{"a"};
    std::vector<Vector2> marks{{1, 1}};
    std::vector<Vector3> points{{1, 2, 3}};
    Pace pace = Pace::Medium;
    int axis = 1;  // 0 Horizontal, 1 Vertical

    // Bad fields are reported in the order of the calls here, not in the order of the JSON:
    // {"pace":3,"count":1e12} gives "count, pace". The result is empty when nothing was refused.
    std::string Read(const nlohmann::json& j, FieldReader::Style style = FieldReader::Style::Data) {
        FieldReader r(j, style);
        r("flag", flag)("count", count)("level", level)("speed", speed)("label", label)(
            "size", size)("where", where)("pad", pad)("tint", tint)("tags", tags)("marks", marks)(
            "points", points)("pace", pace);
        // axis is a plain int, so its names come with the call and the position in the list is the
        // value: "Horizontal" gives 0, and 2 is past the end.
        r.Enum("axis", axis, {"Horizontal", "Vertical"});
        return r.Errors();
    }
};

// Each case: the fields given, the fields that must be reported, and a check of what was read.
TEST(FieldReaderTest, ReadsWhatIsThereAndKeepsTheRestOnBadKinds) {
    struct Case {
        const char* name;
        const char* json;
        FieldReader::Style style;
        const char* bad;
        std::function<void(const Record&)> check;
    };
    // The checks capture this by reference, so it must outlive the table and the loop.
    const Record def;
    const Case cases[] = {
        {"absent fields keep their values", "{}", FieldReader::Style::Data, "",
         [&](const Record& r) {
             EXPECT_EQ(r.count, def.count);
             EXPECT_EQ(r.label, def.label);
             EXPECT_EQ(r.pace, def.pace);
         }},
        {"every kind read", R"({"flag":1,"count":-3,"level":200,"speed":2,"label":"x",
           "size":[3,4],"where":{"y":9},"pad":2,"tint":[0.1,0.2,0.3],"tags":["p","q"],
           "marks":[[1,2],{"x":3}],"points":[],"pace":"Quick","axis":"Horizontal"})",
         FieldReader::Style::Data, "",
         [](const Record& r) {
             EXPECT_TRUE(r.flag);
             EXPECT_EQ(r.count, -3);
             EXPECT_EQ(r.level, 200);
             EXPECT_FLOAT_EQ(r.speed, 2);
             EXPECT_EQ(r.label, "x");
             EXPECT_EQ(r.size, Vector2(3, 4));
             // An object sets just the parts it names; x and z keep the 1 and 3 the record had.
             EXPECT_EQ(r.where, Vector3(1, 9, 3));
             EXPECT_EQ(r.pad, Vector4(2, 2, 2, 2));
             EXPECT_FLOAT_EQ(r.tint.b, 0.3f);
             EXPECT_FLOAT_EQ(r.tint.a, 1);
             EXPECT_EQ(r.tags, (std::vector<std::string>{"p", "q"}));
             // New list elements start from zero, not from the old list, so {"x":3} becomes (3,
             // 0).
             EXPECT_EQ(r.marks, (std::vector<Vector2>{{1, 2}, {3, 0}}));
             EXPECT_TRUE(r.points.empty());
             EXPECT_EQ(r.pace, Pace::Quick);
             EXPECT_EQ(r.axis, 0);
         }},
        {"old files give enumerations as numbers", R"({"pace":4,"axis":0})",
         FieldReader::Style::Data, "",
         [](const Record& r) {
             EXPECT_EQ(r.pace, Pace::Quick);
             EXPECT_EQ(r.axis, 0);
         }},
        {"wrong kinds keep the values and are named",
         R"({"flag":"yes","count":2.5,"level":300,"speed":"fast","label":3,"where":[1,2],
           "tint":"#12345","tags":["p",1],"marks":4,"points":[[4,5,6],[1,2]],"pace":"Fast",
           "axis":2})",
         FieldReader::Style::Data,
         "flag, count, level, speed, label, where, tint, tags, marks, points, pace, axis",
         [&](const Record& r) {
             EXPECT_EQ(r.count, def.count);
             // 300 does not fit in a uint8_t. It is refused, not wrapped to 44.
             EXPECT_EQ(r.level, def.level);
             EXPECT_EQ(r.where, def.where);
             EXPECT_EQ(r.tags, def.tags);
             EXPECT_EQ(r.marks, def.marks);
             EXPECT_EQ(r.points, def.points);  // a list is read whole or not at all
             EXPECT_EQ(r.pace, def.pace);
             EXPECT_EQ(r.axis, def.axis);
         }},
        {"a number that names no member is refused", R"({"pace":3,"count":1e12})",
         FieldReader::Style::Data, "count, pace",
         [&](const Record& r) { EXPECT_EQ(r.pace, def.pace); }},
        {"hex colours", R"({"tint":"#FF000080"})", FieldReader::Style::Data, "",
         [](const Record& r) {
             EXPECT_FLOAT_EQ(r.tint.r, 1);
             EXPECT_NEAR(r.tint.a, 0.5f, 0.01f);
         }},
        {"data colours above 1 stay as they are", R"({"tint":[2,1,0]})", FieldReader::Style::Data,
         "", [](const Record& r) { EXPECT_FLOAT_EQ(r.tint.r, 2); }},
        {"layout colours above 1 are bytes", R"({"tint":[255,0,51,255]})",
         FieldReader::Style::Layout, "",
         [](const Record& r) {
             EXPECT_FLOAT_EQ(r.tint.r, 1);
             // 51 / 255 = 0.2.
             EXPECT_FLOAT_EQ(r.tint.b, 0.2f);
         }},
        {"layout numbers are kept in range and integers truncated",
         R"({"speed":1e9,"count":3.7,"size":[-1e9,2]})", FieldReader::Style::Layout, "",
         [](const Record& r) {
             // Layout style clamps to 1e5 either way, where Data style would name a bad field for
             // 3.7 in an int.
             EXPECT_FLOAT_EQ(r.speed, 1e5f);
             EXPECT_EQ(r.count, 3);
             EXPECT_FLOAT_EQ(r.size.x, -1e5f);
         }},
        {"fields that are not an object", "[1,2]", FieldReader::Style::Data, "(not an object)",
         [&](const Record& r) { EXPECT_EQ(r.count, def.count); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record r;
        EXPECT_EQ(r.Read(nlohmann::json::parse(c.json), c.style), c.bad);
        c.check(r);
    }
}

TEST(FieldReaderTest, OneWarningNamesTheOwnerTheFieldsAndTheFile) {
    LogCapture log;
    auto j = nlohmann::json::parse(R"({"count":"many","speed":[1],"label":"ok"})");
    {
        FieldSource outer("scene 'Menu'");
        {
            FieldSource inner("template 'UI Prefabs/Panel'");
            Record().Read(j);  // reported by the caller: no line of its own
            int count = 0;
            float speed = 0;
            // Declared after inner, so it is destroyed first and its warning still finds the
            // template as the source.
            FieldReader r(j, "Panel");
            r("count", count)("speed", speed);
        }
        FieldReader r(j, "Ground");
        EXPECT_EQ(r.Get("label", std::string("x")), "ok");
        EXPECT_EQ(r.Get("count", 5), 5);
    }
    // The temporary reader dies at the end of this statement, with no FieldSource alive, so its
    // line has no brackets.
    FieldReader(j, "Loose").Get("count", 0);

    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& l : lines) EXPECT_EQ(l.level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "Panel - fields not read: count, speed (template 'UI Prefabs/Panel')");
    EXPECT_EQ(lines[1].text, "Ground - fields not read: count (scene 'Menu')");
    EXPECT_EQ(lines[2].text, "Loose - fields not read: count");
}

}  // namespace
}  // namespace engine
