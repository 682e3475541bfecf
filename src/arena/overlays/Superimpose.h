#pragma once

namespace bex {

// The name captions of an entrance scene and the run-in prompt. Not drawn yet: each operation
// keeps only what the scene player's tests can see.
class Superimpose {
public:
    bool Load();
    void Release();
    int SetCaptions(const char* text1, const char* text2, const char* text3);
    void ShowIn();
    void ShowOut();
    void Reset();
    void Animate();
    void Draw();
    void SetRunInPrompt(int on);
    void DrawRunInPrompt();

    bool loaded = false;
    int runInPrompt = 0;
};

}  // namespace bex
