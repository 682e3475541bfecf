/*
 * Loads the models and texture variants for one body part page into the part model table.
 * LoadPartModelList empties the table, looks up the file by gender and page, and has
 * ReadPartModelFile fill the rows. In a line, field 0 must not be empty, field 2 is the model, and
 * variants sit in every second field from field 4.
 */
#include <string>
#include <vector>

#include "editor/lists/EditListFile.h"
#include "editor/lists/EditLists.h"

namespace bex {

namespace {

constexpr int kPartLineChars = 1023;
constexpr int kFirstListPage = 3;
constexpr int kLastListPage = 21;
constexpr char kModelListFolder[] = "FemtalFiles\\EditList\\modellist\\";

// By appearance page 3..21: the male and female list (page 6 has none; female page 7 shares
// page 3's list).
constexpr const char* kPartLists[kLastListPage - kFirstListPage + 1][2] = {
    {"ED17_M.csv", "ED17_F.csv"}, {"ED08_M.csv", "ED08_F.csv"}, {"ED18_M.csv", "ED18_F.csv"},
    {nullptr, nullptr},           {"ED19_M.csv", "ED17_F.csv"}, {"ED00_M.csv", "ED00_F.csv"},
    {"ED01_M.csv", "ED01_F.csv"}, {"ED05_M.csv", "ED05_F.csv"}, {"ED06_M.csv", "ED06_F.csv"},
    {"ED07_M.csv", "ED07_F.csv"}, {"ED02_M.csv", "ED02_F.csv"}, {"ED03_M.csv", "ED03_F.csv"},
    {"ED04_M.csv", "ED04_F.csv"}, {"ED12_M.csv", "ED12_F.csv"}, {"ED13_M.csv", "ED13_F.csv"},
    {"ED14_M.csv", "ED14_F.csv"}, {"ED09_M.csv", "ED09_F.csv"}, {"ED10_M.csv", "ED10_F.csv"},
    {"ED11_M.csv", "ED11_F.csv"},
};

constexpr std::string_view kNull = "null";

}  // namespace

const char* PartModelFileName(int bodyGender, int appearancePage) {
    if (bodyGender > 2 || appearancePage < kFirstListPage || appearancePage > kLastListPage)
        return nullptr;
    // Gender 2 on page 7 takes entry 7 - 3 = 4, second column: ED17_F.csv. Page 6 gives null, so
    // callers must check.
    return kPartLists[appearancePage - kFirstListPage][bodyGender == 2 ? 1 : 0];
}

bool ReadPartModelFile(PartModelTable& table, const char* path) {
    EditListFile file(path);
    if (!file.IsOpen()) return false;
    std::string line;
    size_t n = 0;
    // Here n counts lines while rowCount counts stored rows, as skipped lines take no row. Since a
    // pass adds at most one row, the index stays below 100 only if the table comes in with
    // rowCount 0; it is not reset here.
    for (; n < kPartModelRows; ++n) {
        if (!file.ReadLine(kPartLineChars, line)) {
            if (file.AtEnd()) break;
            continue;
        }
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields[0].empty()) continue;
        const std::string_view model = fields.size() > 2 ? fields[2] : std::string_view();
        const size_t row = static_cast<size_t>(table.rowCount);
        if (model.size() > kFieldChars) {
            // The refused row is counted too, so after this failure the last row has no model
            // copied into it.
            ++table.rowCount;
            return file.Refuse(model.size(), kFieldChars);
        }
        // The row is not used up, so the next model takes it. An empty model, as on a line with
        // fewer than three fields, does take a row.
        if (model == kNull) continue;
        PartModelRow& stored = table.rows[row];
        CopyText(stored.model, model);
        table.variantCounts[row] = 0;
        // Pairs of a label, skipped, and a variant, from the fourth field on.
        size_t slot = 0;
        for (size_t f = 4; f < fields.size(); f += 2, ++slot) {
            // The 48 variants end at field 98; reaching field 100 means there are more than the
            // row holds.
            if (slot == kPartVariants) {
                file.Note("line " + std::to_string(file.LineNumber()) + ": variants past " +
                          std::to_string(kPartVariants) + " skipped");
                break;
            }
            const std::string_view variant = fields[f];
            if (variant.size() > kFieldChars) {
                ++table.rowCount;
                return file.Refuse(variant.size(), kFieldChars);
            }
            // The slot still advances, so variants keep their place in the line. With "a", "null",
            // "b" the slots used are 0 and 2 and the count is 2.
            if (variant.empty() || variant == kNull) continue;
            CopyText(stored.variants[slot], variant);
            ++table.variantCounts[row];
        }
        ++table.rowCount;
    }
    if (n == kPartModelRows && !file.AtEnd())
        file.Note("lines past the first " + std::to_string(kPartModelRows) + " skipped");
    return true;
}

bool LoadPartModelList(EditLists& lists, int bodyGender, int appearancePage) {
    // Emptied before the lookup, so a page without a list shows no models of the previous page. A
    // failure here does not touch failedFile, unlike the start-up loaders.
    lists.partModels = PartModelTable{};
    const char* name = PartModelFileName(bodyGender, appearancePage);
    if (!name) return false;
    // The joined path is a temporary that lives until the call returns, long enough for the
    // reader.
    return ReadPartModelFile(lists.partModels, (std::string(kModelListFolder) + name).c_str());
}

}  // namespace bex
