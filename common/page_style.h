// The style sheet of the game's page, inline in it.
#pragma once

#include <string_view>

namespace zorq {

// The text is a raw string that ends only at its css delimiter, so rules can hold quotes and
// parentheses unescaped; a note placed inside it would become part of the page. Class names such
// as num, text, none, bad, kind and tokens are written by the table code and must be changed in
// both places. The scroll margin on elements with an id keeps a linked row from ending up under
// the sticky navigation bar, and the :target rule tints that row. In print the bar goes and the
// map loses its height limit, since paper cannot scroll.
inline constexpr std::string_view PAGE_STYLE = R"css(
:root { color-scheme: light; }
body { margin: 0; color: #1d232b; background: #f6f7f9;
  font: 14px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, "DejaVu Sans", Arial, sans-serif; }
header { background: #1f3a5f; color: #fff; padding: 14px 24px; }
header h1 { margin: 0; font-size: 24px; letter-spacing: 0.02em; }
header p { margin: 2px 0 0; opacity: 0.85; }
nav { position: sticky; top: 0; z-index: 2; background: #fff; border-bottom: 1px solid #d5dae1;
  padding: 6px 24px; }
nav a { margin-right: 14px; white-space: nowrap; }
main { padding: 0 24px 40px; }
[id] { scroll-margin-top: 44px; }
section { margin-top: 28px; }
h2 { font-size: 19px; border-bottom: 2px solid #1f3a5f; padding-bottom: 3px; margin-bottom: 10px; }
h3 { font-size: 15px; margin: 16px 0 6px; }
a { color: #1a5fb4; text-decoration: none; }
a:hover { text-decoration: underline; }
table { border-collapse: collapse; background: #fff; width: 100%; }
th, td { border: 1px solid #d5dae1; padding: 3px 7px; text-align: left; vertical-align: top; }
thead th { background: #e8edf3; }
tr:target, h3:target, section:target > h2 { background: #fff3b0; }
.num { text-align: right; white-space: nowrap; }
.nowrap { white-space: nowrap; }
.text { font-family: ui-monospace, "DejaVu Sans Mono", Consolas, monospace; font-size: 12.5px;
  white-space: pre-wrap; }
.none { color: #7a828c; }
.bad { color: #b3261e; }
.count { color: #7a828c; font-weight: normal; }
ul.inline { margin: 0; padding: 0; list-style: none; }
ul.inline li { display: inline-block; margin: 0 14px 4px 0; }
ul.tokens { margin: 0; padding: 0; list-style: none; font-family: ui-monospace, "DejaVu Sans Mono",
  Consolas, monospace; font-size: 12.5px; }
.tokens .kind { color: #7a828c; font-family: system-ui, sans-serif; }
table.limits { width: auto; min-width: 480px; }
table.checks th { width: 26em; font-weight: normal; }
table.checks td.num { width: 4em; }
table.checks tr.failed th { font-weight: 600; color: #b3261e; }
td.barcell { width: 320px; }
.bar { height: 12px; background: #e3e7ec; border-radius: 6px; overflow: hidden; }
.bar span { display: block; height: 100%; background: #3d8b5a; }
.bar.high span { background: #c98a1b; }
.bar.full span { background: #b3261e; }
.map { overflow: auto; max-height: 85vh; border: 1px solid #d5dae1; background: #fff;
  margin-bottom: 12px; }
.map svg { display: block; }
.legend .key { display: inline-block; padding: 0 6px; border: 1px solid #888; border-radius: 4px;
  margin-right: 4px; }
.key.start { background: #d8f0d0; }
.key.dark { background: #4a4a5a; color: #fff; }
.key.end { background: #f6e0b0; }
.key.unreached { border: 2px dashed #c0392b; }
.notice { background: #fff3cd; border: 1px solid #e0c36c; padding: 6px 10px; }
footer { padding: 12px 24px; color: #7a828c; border-top: 1px solid #d5dae1; }
@media print {
  nav { display: none; }
  body { background: #fff; }
  .map { max-height: none; overflow: visible; border: none; }
  .map svg { max-width: 100%; height: auto; }
  tr, .map { break-inside: avoid; }
}
)css";

}  // namespace zorq
