#pragma once
#include <cstdint>

#include "common/Matrix.h"
#include "common/Vector.h"
#include "platform/RenderRecords.h"

namespace bex {

struct ModelData;

// The turning video wall behind every screen: the wall model with the movie screen on its
// face, the long logo that shows while it is turned, and the three timed moves in which the
// wall turns half a revolution while its pivot comes towards the viewer. The screens hand the
// screen vectors to the video-wall mask and the movie, then call Draw.
class BackgroundCamera {
public:
    BackgroundCamera() = default;
    // A menu torn down without its Release still gives its models back.
    ~BackgroundCamera() { Release(); }
    BackgroundCamera(const BackgroundCamera&) = delete;
    BackgroundCamera& operator=(const BackgroundCamera&) = delete;
    static constexpr char kWallModel[] = "Menu\\megasvizo1_2.fml";
    static constexpr char kLogoModel[] = "Menu\\bex_logo_long.fml";
    static constexpr char kTextureFolder[] = "Menu\\";
    static constexpr float kWallMaterialFactor = 1.02f;
    // The screen's offset from the pivot while it is on the wall's face.
    static constexpr float kFaceOffset = -54.0f;

    // Loads both models and sets every field to its start value.
    bool Init();
    // Frees both models.
    void Release();
    // The start values again; the models stay.
    void Reset();
    void RestartMove() { moveClock = 0.0f; }
    // One tick of a move of duration ticks; direction 0 turns the wall to -180 degrees, any
    // other to +180. The pivot stands at (px, py, pz) plus the move's depth.
    void MoveSwing(int duration, uint8_t direction, float px, float py, float pz);
    void MoveSwingLow(int duration, uint8_t direction, float px, float py, float pz);
    void MoveFlyPast(int duration, uint8_t direction, float px, float py, float pz);
    // The wall's face; while it is turned its back too, and the logo while it is turned at
    // most 90 degrees.
    void Draw(float px, float py, float pz);
    // False while a move passes its middle, when the plates and cursors are hidden.
    bool IsForegroundShown() const { return moveClock < 30.0f || moveClock >= 35.0f; }

    Vec2 wallSize{78.4f, 52.2f};
    Vec3 screenOffset{0.0f, 0.0f, -27.0f};
    // Degrees: pitch, yaw, roll.
    Vec3 screenRotation{};
    Vec3 screenPosition{};
    float pitch = 0.0f;
    float yaw = 0.0f;
    float spare = 0.0f;
    float moveClock = 0.0f;
    ModelData* wallModel = nullptr;
    ModelData* logoModel = nullptr;
    float modelScale = 0.42f;
    float wallX = 0.0f;
    float wallY = 0.0f;
    float wallDepth = -27.0f;
    float pivotDepth = 6.0f;
    // Set by every move, cleared when a fly-past ends.
    uint8_t moving = 1;
    Material material;

    // The world matrices of the last Draw: the face, the back and the logo.
    Matrix faceMatrix = Matrix::Identity();
    Matrix backMatrix = Matrix::Identity();
    Matrix logoMatrix = Matrix::Identity();

private:
    enum class Move { kSwing, kSwingLow, kFlyPast };
    void Step(Move move, int duration, uint8_t direction, float px, float py, float pz);
    void DrawWallModel(ModelData* model, const Matrix& world);
};

}  // namespace bex
