#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "SaveWriter.h"
#include "frontend/text/LetterSheet.h"
#include "frontend/text/MenuTextRenderer.h"
#include "modes/exhibition/ExhibitionFixture.h"
#include "support/EditedSlots.h"

namespace bex::test {

// A string the menu text renderer has queued, read back from its glyph quads, with its height
// (as the quads stand, without the size) and where its first glyph starts.
struct QueuedString {
    std::string text;
    float height = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};

// The exhibition screen with edit saves written by the kit into the install folder, and the
// strings of the menu text renderer read back.
class EditedSuperstarFixture : public ExhibitionFixture {
protected:
    void WriteSave(const datakit::EditSaveDescription& save) {
        datakit::WriteEditSave(W().booted.headless.Install().Path(), save);
    }
    void RemoveSave() {
        std::filesystem::remove(W().booted.headless.Install().Path() / "SaveData" / "Edit.bin");
    }
    static datakit::EditedSuperstarDescription Superstar(const std::string& name, uint8_t picture) {
        return EditedSuperstar(name, picture);
    }

    MenuTextRenderer& Renderer() { return *W().Menu().textRenderer; }

    // The character the renderer draws with the same glyph (the first such code), so that
    // expected texts compare with what is read back.
    static char Canonical(char c) {
        float l = 0, t = 0, r = 0, b = 0;
        MenuTextRenderer::GetGlyph(static_cast<uint8_t>(c), l, t, r, b);
        for (int code = 32; code < 128; ++code) {
            float l2 = 0, t2 = 0, r2 = 0, b2 = 0;
            MenuTextRenderer::GetGlyph(static_cast<uint8_t>(code), l2, t2, r2, b2);
            if (l2 == l && t2 == t && r2 == r) return static_cast<char>(code);
        }
        return '?';
    }
    static std::string Canonical(const std::string& text) {
        std::string out;
        for (char c : text)
            out.push_back(Canonical(c));
        return out;
    }
    static std::vector<std::string> Canonical(const std::vector<std::string>& texts) {
        std::vector<std::string> out;
        for (const std::string& t : texts)
            out.push_back(Canonical(t));
        return out;
    }

    // The queued strings in order; a glyph that does not start where the one before ended
    // starts a new string.
    std::vector<QueuedString> Queued() {
        MenuTextRenderer& r = Renderer();
        std::vector<QueuedString> out;
        const TextVertex* previousRight = nullptr;
        for (uint32_t k = 0; k < r.count; ++k) {
            const TextVertex* v = &r.batch[k * MenuTextRenderer::kVerticesPerCharacter];
            char decoded = '?';
            for (int code = 32; code < 128; ++code) {
                float left = 0, top = 0, right = 0, bottom = 0;
                MenuTextRenderer::GetGlyph(static_cast<uint8_t>(code), left, top, right, bottom);
                if (LetterSheet::U(left) == v[0].u && LetterSheet::V(top) == v[0].v &&
                    LetterSheet::U(right) == v[2].u) {
                    decoded = static_cast<char>(code);
                    break;
                }
            }
            const bool joined = previousRight && std::fabs(previousRight->x - v[0].x) < 1e-5f &&
                                std::fabs(previousRight->y - v[0].y) < 1e-5f;
            if (!joined) out.push_back({"", v[0].y - v[1].y, v[0].x, (v[0].y + v[1].y) / 2});
            out.back().text.push_back(decoded);
            previousRight = &v[2];
        }
        return out;
    }
    std::vector<std::string> QueuedTexts() {
        std::vector<std::string> out;
        for (const QueuedString& s : Queued())
            out.push_back(s.text);
        return out;
    }
};

}  // namespace bex::test
