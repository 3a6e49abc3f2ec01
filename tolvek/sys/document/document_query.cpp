// Slot 8 (Query): the project design values the member modules compute their rebar from,
// the built-in anchorage tables, and the project's custom anchorage factors.
//
// Query is variadic. Its further arguments arrive as the callers pass them: int for grades,
// indices, angles and byte-sized flags (promoted), uint64 for a floor id, and the 2-byte bar
// specification by value. Any code not listed writes nothing, so the caller's preset value
// stays.
//
// Code 17 answers how many database changes the document has heard of (a 64-bit count), so
// that the modules' caches of the model know when to build again.
#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"

namespace sys {

namespace {

constexpr int kRows = 8;   // C25, C30, ..., C60
constexpr int kSteels = 4; // steel grades 1 to 4 (A to D)

// Basic anchorage factor la, in bar diameters.
constexpr int kLa[kRows][kSteels] = {
    {34, 33, 40, 48}, {30, 29, 35, 43}, {28, 27, 32, 39}, {25, 25, 29, 36},
    {24, 23, 28, 34}, {23, 22, 27, 32}, {22, 21, 26, 31}, {21, 21, 25, 30},
};

// Seismic anchorage factor laE: per steel grade the columns for seismic grades 1 and 2,
// then for seismic grade 3. Bar diameters up to 25 mm, then above 25 mm.
constexpr int kLaeSmall[kRows][kSteels][2] = {
    {{39, 36}, {38, 35}, {46, 42}, {55, 50}}, {{35, 32}, {33, 31}, {40, 37}, {49, 45}},
    {{32, 29}, {31, 28}, {37, 34}, {45, 41}}, {{29, 26}, {29, 26}, {33, 30}, {41, 38}},
    {{28, 25}, {26, 24}, {32, 29}, {39, 36}}, {{26, 24}, {25, 23}, {31, 28}, {37, 34}},
    {{25, 23}, {24, 22}, {30, 27}, {36, 33}}, {{24, 22}, {24, 22}, {29, 26}, {35, 32}},
};
constexpr int kLaeLarge[kRows][kSteels][2] = {
    {{43, 40}, {42, 39}, {51, 46}, {61, 56}}, {{39, 35}, {36, 33}, {45, 41}, {54, 49}},
    {{35, 32}, {34, 31}, {40, 37}, {49, 45}}, {{32, 29}, {32, 29}, {37, 34}, {46, 42}},
    {{31, 28}, {29, 26}, {36, 33}, {43, 39}}, {{29, 26}, {28, 25}, {35, 32}, {40, 37}},
    {{28, 25}, {26, 24}, {33, 30}, {39, 36}}, {{26, 24}, {26, 24}, {32, 29}, {38, 35}},
};

// The table row of a concrete grade and the column of a steel grade; false when either
// grade is below 1 (the answer is then 0).
bool GradeCell(int concrete, int steel, int* row, int* column) {
    if (concrete < 1 || steel < 1)
        return false;
    const int c = concrete < 25 ? 25 : (concrete > 60 ? 60 : concrete);
    *row = (c - 25) / 5;
    *column = (steel > kSteels ? kSteels : steel) - 1;
    return true;
}

int LaFactor(int concrete, int steel) {
    int row = 0;
    int column = 0;
    return GradeCell(concrete, steel, &row, &column) ? kLa[row][column] : 0;
}

// Seismic grades 1 to 3 only.
int LaeFactor(int concrete, int steel, int seismic, bool large) {
    int row = 0;
    int column = 0;
    if (!GradeCell(concrete, steel, &row, &column))
        return 0;
    const int sub = seismic == 3 ? 1 : 0;
    return large ? kLaeLarge[row][column][sub] : kLaeSmall[row][column][sub];
}

std::uint8_t SteelLetter(int steel) { return static_cast<std::uint8_t>('A' + steel - 1); }

// The row of a table of bar specifications that answers for spec: the row of the same
// specification (both bytes), else the row of the same grade with the largest diameter
// below spec's (the first of equal ones), else null.
template <typename Row> const Row* MatchRow(const std::vector<Row>& rows, GradeDiameter spec) {
    const Row* below = nullptr;
    for (const Row& row : rows) {
        if (row.spec.grade == spec.grade && row.spec.diameter == spec.diameter)
            return &row;
        if (row.spec.grade == spec.grade && row.spec.Diameter() < spec.Diameter() &&
            (!below || row.spec.Diameter() > below->spec.Diameter()))
            below = &row;
    }
    return below;
}

float BendAdjustment(const DesignSettings& settings, int angle) {
    if (angle < 0 || angle > 180)
        return 0.0f;
    // Upper bounds of the angle ranges of the 30, 45, 60, 90, 120, 135 and 180 degree entries.
    static constexpr int kUpper[DesignSettings::kBendAdjustmentCount] = {36, 51, 74, 104, 126, 156, 180};
    for (int i = 0; i < DesignSettings::kBendAdjustmentCount; ++i) {
        if (angle <= kUpper[i])
            return settings.bendAdjustments[static_cast<std::size_t>(i)];
    }
    return 0.0f;
}

void PutInt(void* out, int value) { std::memcpy(out, &value, sizeof value); }

} // namespace

void DocumentA::InitDesignSettings() {
    design_ = DesignSettings();
    customAnchorage_.clear();
}

std::uint8_t DocumentA::FindCustomAnchorage(std::uint8_t steelLetter, int seismicGrade, int concreteGrade,
                                            bool large) const {
    if (customAnchorage_.empty())
        return 0;
    if (seismicGrade < 1 || seismicGrade > 4)
        seismicGrade = 4;
    for (const CustomAnchorage& record : customAnchorage_) {
        if (record.steelLetter != steelLetter)
            continue;
        if (record.seismicGrade != 0 && record.seismicGrade != seismicGrade)
            continue;
        if (record.concreteGrade != 0 && record.concreteGrade != concreteGrade)
            continue;
        return large ? record.factorLarge : record.factorSmall;
    }
    return 0;
}

void DocumentA::Query(int code, void* out, ...) {
    if (!out)
        return;
    va_list args;
    va_start(args, out);

    // la with the custom table and the x1.1 rule for large bars (code 2).
    auto laLarge = [this](int concrete, int steel, bool large) {
        if (const std::uint8_t custom = FindCustomAnchorage(SteelLetter(steel), 4, concrete, large))
            return static_cast<int>(custom);
        const int la = LaFactor(concrete, steel);
        return large ? static_cast<int>(la * 1.1 + 0.5) : la;
    };

    switch (code) {
    case 1: {
        const int concrete = va_arg(args, int);
        const int steel = va_arg(args, int);
        PutInt(out, LaFactor(concrete, steel));
        break;
    }
    case 2: {
        const int concrete = va_arg(args, int);
        const int steel = va_arg(args, int);
        const bool large = va_arg(args, int) != 0;
        PutInt(out, laLarge(concrete, steel, large));
        break;
    }
    case 3: {
        const int concrete = va_arg(args, int);
        const int steel = va_arg(args, int);
        const int seismic = va_arg(args, int);
        if (seismic < 1 || seismic > 3) {
            PutInt(out, LaFactor(concrete, steel));
        } else if (const std::uint8_t custom = FindCustomAnchorage(SteelLetter(steel), seismic, concrete, false)) {
            PutInt(out, custom);
        } else {
            PutInt(out, LaeFactor(concrete, steel, seismic, false));
        }
        break;
    }
    case 4: {
        const int concrete = va_arg(args, int);
        const int steel = va_arg(args, int);
        const int seismic = va_arg(args, int);
        const bool large = va_arg(args, int) != 0;
        if (seismic < 1 || seismic > 3) {
            PutInt(out, laLarge(concrete, steel, large));
        } else if (const std::uint8_t custom = FindCustomAnchorage(SteelLetter(steel), seismic, concrete, large)) {
            PutInt(out, custom);
        } else {
            PutInt(out, LaeFactor(concrete, steel, seismic, large));
        }
        break;
    }
    case 5: {
        const std::uint64_t floorId = va_arg(args, std::uint64_t);
        if (!database_) {
            PutInt(out, 0);
            break;
        }
        HandledObject* object = database_->GetObject(floorId);
        if (!object || !object->IsKindOf(&InBlockTable::ClassDesc))
            break;
        const int grade = static_cast<InBlockTable*>(object)->SeismicGrade();
        // A floor's 四级 reads as 三级, while the project's 4 (code 7) is answered as it is.
        PutInt(out, grade == 0 ? design_.seismicGrade : (grade > 3 ? 3 : grade));
        break;
    }
    case 6: {
        // The folder is cut to fit 255 units with its terminator.
        constexpr std::size_t kCapacity = 255;
        auto* text = static_cast<wchar_t*>(out);
        const std::size_t n = std::min(projectFolder_.size(), kCapacity - 1);
        std::copy_n(projectFolder_.data(), n, text);
        text[n] = L'\0';
        break;
    }
    case 7:
        PutInt(out, design_.seismicGrade);
        break;
    case 8:
    case 9: {
        const int index = va_arg(args, int);
        const auto& bytes = code == 8 ? design_.concreteGrades : design_.covers;
        if (index >= 0 && index < static_cast<int>(bytes.size()))
            *static_cast<std::uint8_t*>(out) = bytes[static_cast<std::size_t>(index)];
        else
            std::memcpy(out, bytes.data(), bytes.size());
        break;
    }
    case 10: {
        const std::uint8_t stored = design_.lengthRounding;
        PutInt(out, (stored & 0x0F) == 0 ? 1 : stored);
        break;
    }
    case 11:
        PutInt(out, design_.countRounding == 0 ? 5 : design_.countRounding);
        break;
    case 12: {
        const int index = va_arg(args, int);
        if (index == 0 || index == 1) {
            *static_cast<std::uint8_t*>(out) = design_.weldLengths[static_cast<std::size_t>(index)];
        } else {
            const auto both = static_cast<std::uint16_t>(design_.weldLengths[0] | (design_.weldLengths[1] << 8));
            std::memcpy(out, &both, sizeof both);
        }
        break;
    }
    case 13: {
        const int index = va_arg(args, int);
        const auto& bytes = design_.jointAdjustments;
        if (index >= 0 && index < static_cast<int>(bytes.size()))
            *static_cast<std::uint8_t*>(out) = bytes[static_cast<std::size_t>(index)];
        else
            std::memcpy(out, bytes.data(), bytes.size());
        break;
    }
    case 14: {
        const float value = BendAdjustment(design_, va_arg(args, int));
        std::memcpy(out, &value, sizeof value);
        break;
    }
    case 15: {
        const GradeDiameter spec = va_arg(args, GradeDiameter);
        const StockLengthRow* row = MatchRow(design_.stockLengths, spec);
        PutInt(out, row ? row->length : design_.defaultStockLength);
        break;
    }
    case 16: {
        const GradeDiameter spec = va_arg(args, GradeDiameter);
        const int index = va_arg(args, int);
        if (index < 0 || index > 4) {
            PutInt(out, 0);
            break;
        }
        const JointKindRow* row = MatchRow(design_.jointKinds, spec);
        const std::uint64_t kinds = row ? row->kinds : design_.defaultJointKinds;
        PutInt(out, static_cast<int>((kinds >> (8 * index)) & 0xFF));
        break;
    }
    case 17: {
        const std::uint64_t changes = databaseChanges_.load(std::memory_order_relaxed);
        std::memcpy(out, &changes, sizeof changes);
        break;
    }
    default:
        break;
    }
    va_end(args);
}

} // namespace sys
