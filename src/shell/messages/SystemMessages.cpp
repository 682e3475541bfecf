/*
 * Shows the game's system messages in an animated window with a stack of messages, the last of
 * which is on top. Init loads the definitions and must run before anything is shown. Hide, Close
 * and a Show over another message only note an operation and make a text change due; Draw, run per
 * frame, carries it out, moves the window, draws it and reads the answers. Two timers steer this,
 * textTimer for text changes and animationClock for the window, and a negative value means idle.
 */
#include "shell/messages/SystemMessages.h"

#include <cmath>
#include <cstdio>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "platform/Clock.h"
#include "shell/ShellObjects.h"
#include "shell/files/FileInterface.h"
#include "shell/messages/SysMessageParser.h"

namespace bex {

namespace {

constexpr int kRowOpen = 51;
constexpr int kRowClose = 52;
constexpr int kRowCursor = 68;
constexpr int kRowConfirm = 69;
constexpr int kDeviceQuestion = 5;
constexpr int kDeviceNotice = 22;
constexpr int kGlyphDeviceLeft = 191;
constexpr int kGlyphDeviceRight = 190;

constexpr uint32_t kPlainFormat = Fvf::kXyzRhw | Fvf::kDiffuse;
constexpr uint32_t kFrameFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;

}  // namespace

// Gives the letters of the arguments the game passes with each message: "c" for a number, "s" for
// a text. Load refuses a text whose placeholders do not fit them, so a change to the arguments of
// a Show call must be made here too. The device question passes three numbers and then three
// texts, hence "cccsss".
std::string MessageCallerArguments(uint8_t number) {
    switch (number) {
        case 0:
        case 1:
        case 7:
        case 8:
        case 29:
        case 30:
        case 33:
        case 34:
        case 35:
        case 36:
            return "s";  // the device name
        case kDeviceQuestion:
            return "cccsss";
        case kDeviceNotice:
            return "cccs";
        case 2:
        case 9:
        case 10:
        case 11:
        case 14:
        case 15:
        case 21:
            return "sssss";  // the save flow's result arguments
        case 6:
        case 12:
        case 13:
        case 23:
        case 26:
        case 27:
        case 31:
            return "cc";  // the answer markers
        default:
            return "";  // shown without arguments (32 and 37 among them)
    }
}

bool SystemMessages::Init() {
    EngineObjects& engine = Engine();
    windowWidth = 440.0f;
    fontSize = 0.0;
    textColour = 0x00FFFFFF;
    textAlpha = 0;
    // Negative means idle: with both timers at -1 and an empty stack, Draw does nothing.
    animationClock = -1.0f;
    textTimer = -1.0f;
    windowOpen = 0;
    textShown = 0;
    stackOperation = kNoOperation;
    state = -1;
    answer = MessageAnswer::kNone;
    cancelled = 0;
    pressedButtons = 0;
    lastNumber = 255;
    stack_.clear();
    pending_.reset();
    // Init may run again, so the texture of an earlier run is released before a new one is loaded.
    if (windowTexture) engine.textures.ReleaseTexture(windowTexture);
    windowTexture = engine.textures.LoadTexture(kWindowTexture, 0);
    // Must come before BuildLayout, which centres the window by the width read from the file. On
    // failure the layout, the quads and the font are left untouched.
    if (!Load()) return false;

    BuildLayout();
    for (int piece = 0; piece < kFramePieceCount; ++piece)
        pieces[piece] = FrameQuad(layout_.pieces[piece], PieceKey{}, piece);
    background = BackgroundQuad(layout_.pieces[kBackground], PieceKey{});

    if (font) {
        font->Init();
        font->centreX = static_cast<int32_t>(std::trunc(layout_.left + 215.0f));
        font->secondValue = 200;
    }
    return true;
}

// Fails only when the file cannot be opened. A faulty entry is left out and reported, while the
// others stay usable.
bool SystemMessages::Load() {
    const std::string path = Shell().app.install.MakeInstallPath(kFilePath);
    XpkFile* file = FileOpen(path.c_str(), "rt");
    if (!file) {
        LoadFailed("Load Failed  %s", path.c_str());
        return false;
    }
    std::string text;
    for (int c = FileGetc(file); c >= 0; c = FileGetc(file))
        text += static_cast<char>(c);
    FileClose(file);

    SysMessageFile parsed;
    ParseSysMessage(text, parsed);
    // A damaged file is told in one line, at its first fault.
    std::vector<std::string> faults = std::move(parsed.warnings);
    windowWidth = parsed.windowWidth;
    if (parsed.hasFontSize) {
        fontSize = parsed.fontSize;
    } else {
        // Without a size the text would be drawn zero pixels high.
        fontSize = SysMessageFile::kDefaultFontSize;
        char fault[64];
        std::snprintf(fault, sizeof fault, "no FONT SIZE, %g used", fontSize);
        faults.push_back(fault);
    }
    // Red, green and blue fill the low three bytes, so 255, 128, 0 gives 0x00FF8000. The top byte
    // stays 0 for the alpha that DrawText adds.
    textColour = uint32_t{parsed.red} << 16 | uint32_t{parsed.green} << 8 | parsed.blue;

    // A repeated load replaces the definitions instead of adding to them.
    definitions_.clear();
    for (ParsedMessage& message : parsed.messages) {
        const std::optional<std::string> placeholders = MessagePlaceholders(message.text);
        const std::string callers = MessageCallerArguments(message.number);
        // A question is formatted again with the two markers alone at every answer.
        const bool fits =
            placeholders &&
            (message.type == 1 ? *placeholders == "cc" : PlaceholdersFit(*placeholders, callers));
        if (!fits) {
            faults.push_back(
                "message " + std::to_string(message.number) +
                " refused: its placeholders do not fit the arguments " +
                (message.type == 1 ? "of a question (%c, %c)" : "given to it (" + callers + ")"));
            continue;
        }
        definitions_.push_back({message.number, message.type, 0, message.centring,
                                message.lineCount, std::move(message.text)});
    }
    if (faults.size() == 1)
        DebugLine("%s: %s", kFilePath, faults[0].c_str());
    else if (faults.size() > 1)
        DebugLine("%s: %zu faults, the first: %s", kFilePath, faults.size(), faults[0].c_str());
    return true;
}

// The first definition wins when a number occurs twice. The pointer holds only until the next Load
// rebuilds the list.
const MessageDef* SystemMessages::FindDefinition(uint8_t number) const {
    for (const MessageDef& definition : definitions_) {
        if (definition.number == number) return &definition;
    }
    return nullptr;
}

std::unique_ptr<MessageDef> SystemMessages::MakeShown(const MessageDef& definition, uint8_t padMask,
                                                      std::span<const MessageArg> args) const {
    // Works on a copy, so the definition keeps its placeholders and Reformat can fill them in
    // again later.
    auto shown = std::make_unique<MessageDef>(definition);
    shown->padMask = padMask;
    shown->text = FormatMessage(definition.text, args);
    return shown;
}

// The arguments are written into the text during the call, so temporaries in the list need not
// outlive it.
bool SystemMessages::Show(uint8_t number, uint8_t padMask, MessageArgs args) {
    return ShowFormatted(number, padMask, std::span<const MessageArg>(args.begin(), args.size()));
}

bool SystemMessages::ShowFormatted(uint8_t number, uint8_t padMask,
                                   std::span<const MessageArg> args) {
    const MessageDef* definition = FindDefinition(number);
    if (!definition) return false;
    std::unique_ptr<MessageDef> shown = MakeShown(*definition, padMask, args);
    ShellObjects& shell = Shell();
    // With a message already up, the new one waits for Draw, so that the old text is hidden first.
    // Only one operation is held: a later Show, Hide or Close before that Draw replaces it.
    if (!stack_.empty()) {
        // Only the last message shown before the next draw is pushed.
        pending_ = std::move(shown);
        stackOperation = kPush;
        textTimer = kToggleDue;
        state = 0;
    } else {
        stack_.push_back(std::move(shown));
        // A window still closing opens again rather than closing over the new message.
        windowOpen = 0;
        // Clock 0 starts the opening; the text follows once AnimateWindow has finished it.
        animationClock = 0.0f;
        state = 0;
        openedAtMs = shell.platform.clock->TickMs();
        shell.sound.PlaySe(kRowOpen, 0, true);
    }
    lastNumber = number;
    return true;
}

bool SystemMessages::ShowYesNo(uint8_t number, uint8_t padMask, bool firstSelected) {
    // The cursor is 1 on the first answer and 0 on the second, and HandleInput and
    // RecomputeMarkers use the same values.
    cursor = firstSelected ? 1 : 0;
    cancelled = 0;
    firstMarker = firstSelected ? MessageMarker::kSelected : MessageMarker::kNotSelected;
    secondMarker = firstSelected ? MessageMarker::kNotSelected : MessageMarker::kSelected;
    return Show(number, padMask, {firstMarker, secondMarker});
}

int SystemMessages::DeviceGlyph(int d, bool check) const {
    const StorageDevices& storage = Shell().storage;
    const uint32_t flags = storage.Device(d).flags;
    // Reads the remembered device, not d. ShowDeviceQuestion sets device to d before it asks, so
    // there the two are the same.
    const bool rememberedHasSave = storage.Device(device).systemSavePresent != 0;
    // The order of the tests decides when several flags are set; this one wins over all the
    // others.
    if (flags & 0x100000) return 192 + d;
    if (check) {
        // Comes before the 0x10000 test only when checking. For device 2 with flags 0x10010 and no
        // system save, the result is 203 with check and 179 without.
        if ((flags & 0x10) && !rememberedHasSave) return 201 + d;
        if (flags & 0x10000) return 177 + d;
        if (flags & 0x1000000) return 201 + d;
        // Not 0, because a %c of 0 would end the formatted text at this glyph.
        return 1;
    }
    if (flags & 0x10000) return 177 + d;
    if (flags & (0x10 | 0x1000000)) return 201 + d;
    return 0;
}

bool SystemMessages::ShowDeviceQuestion(uint8_t padMask, int d) {
    if (d < 0 || d >= StorageDevices::kDeviceCount) return false;
    StorageDevices& storage = Shell().storage;
    // Refreshed before the record is read, so that the flags, name and save state are current.
    storage.RefreshAll();
    // Must be set before DeviceGlyph runs, which looks up the save state through it.
    device = static_cast<uint8_t>(d);
    const StorageDevice& record = storage.Device(d);
    std::string first = record.name;
    std::string second = " ";
    // With flag 0x10, either the name says that a save exists or the last line gives the blocks
    // needed. In other cases the plain name and a single space are passed.
    if (record.flags & 0x10) {
        if (record.systemSavePresent) {
            first = FormatMessage("%s (KOF SAVE EXISTS)", std::array{MessageArg(record.name)});
        } else {
            second =
                FormatMessage("     Need blocks %s", std::array{MessageArg(record.blockTexts[0])});
        }
    }
    return Show(kDeviceQuestion, padMask,
                {kGlyphDeviceLeft, DeviceGlyph(d, true), kGlyphDeviceRight,
                 std::string(1, record.letter), first, second});
}

bool SystemMessages::ShowDeviceNotice(uint8_t padMask, int d) {
    if (d < 0 || d >= StorageDevices::kDeviceCount) return false;
    StorageDevices& storage = Shell().storage;
    storage.RefreshAll();
    device = static_cast<uint8_t>(d);
    return Show(kDeviceNotice, padMask,
                {kGlyphDeviceLeft, DeviceGlyph(d, false), kGlyphDeviceRight,
                 std::string(1, storage.Device(d).letter)});
}

// Takes the top message away at the next Draw. If it is the only one, the window closes as well.
bool SystemMessages::Hide() {
    if (stack_.empty()) return false;
    stackOperation = kPop;
    textTimer = kToggleDue;
    state = 0;
    return true;
}

bool SystemMessages::Close() {
    if (stack_.empty()) return false;
    // Drops the whole stack at the next Draw, along with a message still waiting to be pushed. The
    // sound plays at once.
    stackOperation = kRemoveAll;
    textTimer = kToggleDue;
    state = 0;
    Shell().sound.PlaySe(kRowClose, 0, false);
    return true;
}

bool SystemMessages::Reformat(uint8_t number, MessageArgs args) {
    const MessageDef* definition = FindDefinition(number);
    if (!definition) return false;
    // Starts from the definition, since the shown text no longer has placeholders. A message still
    // waiting to be pushed is not searched, so the result is false for it.
    const std::string text =
        FormatMessage(definition->text, std::span<const MessageArg>(args.begin(), args.size()));
    for (const std::unique_ptr<MessageDef>& shown : stack_) {
        if (shown->number == number) {
            shown->text = text;
            return true;
        }
    }
    return false;
}

void SystemMessages::EndTextFade() {
    textTimer = -1.0f;
    // Uses textShown before it is flipped below: a shown text goes to alpha 0, a hidden one to
    // 255.
    textAlpha = textShown ? 0 : 255;
    switch (stackOperation) {
        case kPush:
            if (pending_) stack_.push_back(std::move(pending_));
            // A push takes two draws. The first hides the text and puts the new message on top,
            // the second shows it. Two flips also leave textShown as it was if the window is still
            // opening.
            textTimer = kToggleDue;
            break;
        case kPop:
            if (stack_.size() > 1) {
                stack_.pop_back();
                textTimer = kToggleDue;
            } else {
                // The last message is gone, so the window's closing animation starts from clock 0.
                stack_.clear();
                animationClock = 0.0f;
                state = 0;
            }
            break;
        case kRemoveAll:
            stack_.clear();
            pending_.reset();
            animationClock = 0.0f;
            state = 0;
            break;
        default:
            break;
    }
    // Taken after the operation, so it is true for a pop of the last message as well as for a
    // removal of all.
    const bool closing = stack_.empty();
    // Cleared so that the second text change after a push or pop only flips the text and does not
    // repeat the operation.
    stackOperation = kNoOperation;
    textShown ^= 1;
    state = textShown ? 1 : 0;
    if (closing) {
        // Closed while still opening: the closing starts from an open window without text,
        // so that it ends closed.
        windowOpen = 1;
        textShown = 0;
        state = 0;
    }
}

void SystemMessages::BuildLayout() {
    layout_ = ComputeWindowLayout(Engine().camera.secondViewport, windowWidth);
}

void SystemMessages::PlaceFrame(float clock, bool opening) {
    for (int piece = 0; piece < kFramePieceCount; ++piece) {
        pieces[piece] =
            FrameQuad(layout_.pieces[piece], AnimationKey(piece, opening, clock, layout_), piece);
    }
    background = BackgroundQuad(layout_.pieces[kBackground],
                                AnimationKey(kBackground, opening, clock, layout_));
}

void SystemMessages::AnimateWindow() {
    // windowOpen flips only when an animation ends, so during one it still tells the state it
    // started from.
    const bool opening = windowOpen == 0;
    BuildLayout();
    // Placed before the clock moves on, so the last step draws the end keys. With a delta of 1, an
    // opening takes 20 calls, for clocks 0 to 19.
    PlaceFrame(animationClock, opening);
    if (AnimationRunsPast(opening, animationClock)) {
        animationClock += Shell().frame.delta;
        return;
    }
    animationClock = -1.0f;
    windowOpen ^= 1;
    if (windowOpen) {
        // The text stays hidden while the window opens; the next Draw makes it visible.
        textTimer = kToggleDue;
    } else {
        state = -1;
    }
}

void SystemMessages::DrawWindow() {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    RenderDevice* device3d = shell.app.Device();
    // Without a device nothing is drawn, but Draw still goes on to input.
    if (!device3d) return;
    GraphicsDevice& graphics = engine.graphics;
    device3d->SetRenderState(RenderState::ZEnable, 0);
    device3d->SetRenderState(RenderState::Lighting, 0);

    // The background goes first, unblended and without a texture, so both colour and alpha come
    // from its vertices. The frame is drawn over it.
    device3d->SetRenderState(RenderState::AlphaBlendEnable, 0);
    device3d->SetTexture(0, nullptr);
    device3d->SetTextureStageState(0, TextureStageState::ColorOp,
                                   StateValue(TextureOp::SelectArg1));
    device3d->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kDiffuse);
    device3d->SetTextureStageState(0, TextureStageState::AlphaOp,
                                   StateValue(TextureOp::SelectArg1));
    device3d->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kDiffuse);
    device3d->SetVertexFormat(kPlainFormat);
    graphics.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, background.data(),
                             sizeof(PlainVertex));

    graphics.SetAlphaBlend();
    device3d->SetTexture(0, windowTexture ? windowTexture->texture : nullptr);
    // The frame multiplies its texture by the vertex colour, which FrameQuad sets to opaque white,
    // so the texture shows unchanged.
    device3d->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device3d->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device3d->SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    device3d->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device3d->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device3d->SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    device3d->SetVertexFormat(kFrameFormat);
    for (const auto& quad : pieces)
        graphics.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, quad.data(), sizeof(FrameVertex));
}

// The cursor alone decides which side carries a mark, and the kFirst bit of answer decides between
// chosen and selected.
void SystemMessages::RecomputeMarkers() {
    const bool chosen = (answer & MessageAnswer::kFirst) != 0;
    if (cursor == 1) {
        firstMarker = chosen ? MessageMarker::kChosen : MessageMarker::kSelected;
        secondMarker = MessageMarker::kNotSelected;
    } else {
        firstMarker = MessageMarker::kNotSelected;
        secondMarker = chosen ? MessageMarker::kChosen : MessageMarker::kSelected;
    }
}

void SystemMessages::HandleInput(MessageDef& message) {
    ShellObjects& shell = Shell();
    pressedButtons = 0;
    for (int pad = 0; pad < PadState::kPads; ++pad) {
        // Any set of pads may answer, not only all four or exactly one.
        if ((message.padMask & (1u << pad)) == 0) continue;
        const uint32_t edges = shell.pads.Pressed(pad);
        if (message.type == 0) {
            // A plain message only reports the buttons of the first allowed pad that pressed
            // something; closing it is left to the caller.
            pressedButtons = edges;
            if (edges) return;
            continue;
        }
        if (message.type == 1) {
            // The two answers stand side by side in the window: left and right choose as
            // well as up and down.
            if (edges & (PadBit::kUp | PadBit::kLeft)) {
                // The cursor already stands there, so the text need not be formatted again. The
                // pads after this one are not read in this call.
                if (cursor == 1) return;
                cursor = 1;
                shell.sound.PlaySe(kRowCursor, 0, false);
            } else if (edges & (PadBit::kDown | PadBit::kRight)) {
                if (cursor == 0) return;
                cursor = 0;
                shell.sound.PlaySe(kRowCursor, 0, false);
            } else if (edges & (PadBit::kButton0 | PadBit::kStart)) {
                // The message can stay up after its answer, so the sound is limited to the first
                // confirmation.
                if (answer == MessageAnswer::kNone) shell.sound.PlaySe(kRowConfirm, 0, false);
                cancelled = 0;
                if (cursor == 1) {
                    answer = MessageAnswer::kFirst;
                    lastAnswerFlag = 0;
                } else {
                    answer = MessageAnswer::kSecond;
                    lastAnswerFlag = 1;
                }
            } else if (edges & PadBit::kButton1) {
                // Counts as the second answer wherever the cursor stands, and cancelled tells it
                // apart from a confirmed second answer.
                answer = MessageAnswer::kSecond;
                cancelled = 1;
                lastAnswerFlag = 1;
            }
            // The markers must be current before the text is formatted again, or it would show the
            // previous choice.
            RecomputeMarkers();
            Reformat(message.number, {firstMarker, secondMarker});
            // Once there is an answer, a later pad cannot change it in the same call.
            if (answer != MessageAnswer::kNone) return;
            continue;
        }
        // Other types answer at once without a button press, as long as the mask allows a pad. The
        // answer repeats the outcome of the last question, which is then forgotten.
        answer = lastAnswerFlag == 1 ? MessageAnswer::kNoticeSecond : MessageAnswer::kNoticeFirst;
        currentDevice = 0;
        lastAnswerFlag = 0;
        return;
    }
}

void SystemMessages::DrawText(const MessageDef& message) {
    if (!font) return;
    // The font has 48 line flags but the mask only 32 bits; testing the line first avoids a shift
    // past the mask's width, and the remaining flags become 0.
    for (size_t line = 0; line < font->lineCentring.size(); ++line)
        font->lineCentring[line] = line < 32 && (message.centring >> line & 1u) ? 1 : 0;
    const auto size = static_cast<int32_t>(std::trunc(fontSize * 20.0));
    const auto x = static_cast<int32_t>(std::trunc(layout_.left + 5.0f));
    // 78.5 is half the window height of 157, so the text is placed from the vertical middle: a top
    // of 161.5 gives 240.
    const auto y = static_cast<int32_t>(std::trunc(layout_.top + 78.5f));
    // textColour has an empty top byte, so adding the alpha there cannot carry into the colour.
    font->DrawString(message.text.c_str(), x, y, size, size, 1,
                     textColour + (uint32_t{textAlpha} << 24));
}

void SystemMessages::Draw() {
    // At most one step per call: a due text change goes before the window animation, which waits
    // for a later call. When idle with no message, nothing is drawn.
    if (textTimer >= 0.0f) {
        EndTextFade();
    } else if (animationClock >= 0.0f) {
        AnimateWindow();
    } else if (stack_.empty()) {
        return;
    }
    DrawWindow();
    // While the window moves, or once the last message is gone, only the window is drawn and no
    // pad is read.
    if (animationClock >= 0.0f || stack_.empty()) return;
    MessageDef& top = *stack_.back();
    if (textTimer >= 0.0f) {
        // A text change is still due, so the old answer is cleared and input waits. This keeps the
        // answer to one message from passing to the next.
        answer = MessageAnswer::kNone;
    } else {
        HandleInput(top);
    }
    // Types 2 and 3 show the window without text, yet HandleInput above has still dealt with them.
    if (top.type != 2 && top.type != 3) DrawText(top);
}

std::optional<std::string> FindArchiveFile(const char* folder, const char* name,
                                           const char* extension) {
    // Null parts are left out. No separator is put between folder and name here, while the dot
    // before the extension is added.
    std::string path = Shell().app.install.MakeInstallPath(folder ? folder : "");
    if (name) path += name;
    if (extension) {
        path += ".";
        path += extension;
    }
    // Opened only to see whether the file exists, and closed again at once; the caller gets the
    // path, not a handle.
    XpkFile* file = FileOpen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    FileClose(file);
    return path;
}

}  // namespace bex
