// Window images and window disabling around the toolkit's modal loops.
#include "toolkit/window/wimages.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "toolkit/window/wdialog.h"
#include "toolkit/window/wmessage.h"
#include "toolkit/window/wstate.h"

namespace tsd {

namespace {

// Depth of nested modal loops; the pictures are taken by the outermost.
int saveDepth = 0;

// Gives the root ancestor, or hwnd itself when hwnd is null or has no root.
plat::HWND topof(plat::HWND hwnd) {
  plat::HWND top = hwnd ? plat::GetAncestor(hwnd, plat::GA_ROOT) : nullptr;
  return top ? top : hwnd;
}

}  // namespace

void yysaveimages(plat::HWND except) {
  using namespace plat;
  // Only the outermost of nested calls takes pictures; inner calls only count, and each must be
  // matched by a yyrestoreimages call.
  if (saveDepth++ > 0) return;
  for (WindowSlot& s : wsys.slots) {
    if (!s.hClient || s.hClient == except || !IsWindowVisible(s.hClient)) continue;
    RECT r;
    GetClientRect(s.hClient, &r);
    if (r.right <= 0 || r.bottom <= 0) continue;
    // The client's picture as it is now; only what is drawn over it while
    // the modal loop runs is ever copied.
    HDC dc = GetDC(s.hClient);
    s.wImage = KeepPicture(dc, 0, 0, r.right, r.bottom);
    ReleaseDC(s.hClient, dc);
  }
  wsys.wImagesSaved = 1;
}

bool yypaintfromimage(plat::HWND client, plat::HDC dc, const plat::RECT& area) {
  using namespace plat;
  // Returning false lets the caller paint normally. The area is copied from the picture at the
  // same coordinates.
  if (!wsys.wImagesSaved || !dc) return false;
  int index = yygetwindowindex(client);
  if (index < 0 || wsys.slots[index].hClient != client || !wsys.slots[index].wImage) return false;
  DrawKeptPicture(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, wsys.slots[index].wImage,
                  area.left, area.top);
  return true;
}

void yyrestoreimages() {
  using namespace plat;
  // Unmatched calls at depth 0 are ignored, and only the call that brings the depth back to 0
  // draws and frees the pictures.
  if (saveDepth == 0) return;
  if (--saveDepth > 0) return;
  for (WindowSlot& s : wsys.slots) {
    if (!s.wImage) continue;
    if (s.hClient && IsWindow(s.hClient)) {
      RECT r;
      GetClientRect(s.hClient, &r);
      HDC dc = GetDC(s.hClient);
      DrawKeptPicture(dc, 0, 0, r.right, r.bottom, s.wImage, 0, 0);
      ReleaseDC(s.hClient, dc);
      // Validating drops the paint request the closed box left, so the client is not drawn again.
      ValidateRect(s.hClient, nullptr);
    }
    // Pictures are freed even when their client window no longer exists.
    DeleteKeptPicture(s.wImage);
    s.wImage = nullptr;
  }
  wsys.wImagesSaved = 0;
}

std::vector<plat::HWND> yydisableothers(plat::HWND owner) {
  using namespace plat;
  std::vector<HWND> disabled;
  HWND keep = topof(owner);
  auto off = [&](HWND w) {
    // Windows that are hidden, already disabled or the owner's root are skipped. Only the windows
    // this call disables are returned, so yyenableagain never enables one that was disabled
    // before.
    if (!w || w == keep || !IsWindowVisible(w) || !IsWindowEnabled(w)) return;
    EnableWindow(w, FALSE);
    disabled.push_back(w);
  };
  for (int i = 1; i <= wdlg.nDialogs; ++i) {
    HWND d = wdlg.DialogInfo[i].hwnd;
    if (d && !(GetWindowLongPtrA(d, GWL_STYLE) & WS_CHILD)) off(d);
  }
  for (WindowSlot& s : wsys.slots) off(s.wWindow);
  return disabled;
}

void yyenableagain(const std::vector<plat::HWND>& disabled) {
  // Windows destroyed in the meantime are skipped.
  for (plat::HWND w : disabled)
    if (plat::IsWindow(w)) plat::EnableWindow(w, plat::TRUE);
}

plat::HWND yycurrentowner() {
  // The owner is chosen in this order: the visible current dialog, then wOwner, then the current
  // slot's client, with slot 0's client as the last fallback.
  if (wmsg.hDlgCur && plat::IsWindow(wmsg.hDlgCur) && plat::IsWindowVisible(wmsg.hDlgCur)) return wmsg.hDlgCur;
  if (wsys.wOwner && plat::IsWindow(wsys.wOwner)) return wsys.wOwner;
  return wsys.slots[wsys.wIndex].hClient ? wsys.slots[wsys.wIndex].hClient : wsys.slots[0].hClient;
}

void yyfocusowner(plat::HWND owner) {
  // Only child windows receive focus; a top-level owner is left as it is.
  if (owner && plat::IsWindow(owner) && (plat::GetWindowLongPtrA(owner, plat::GWL_STYLE) & plat::WS_CHILD))
    plat::SetFocus(owner);
}

}  // namespace tsd
