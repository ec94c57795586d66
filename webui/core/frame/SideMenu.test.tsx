import { describe, expect, it } from 'vitest';
import { render } from '@testing-library/react';
import { KitProvider } from '../ui/KitProvider.tsx';
import { HOME_ENTRY } from './menu.ts';
import { SideMenu } from './SideMenu.tsx';

function renderMenu(pathname: string) {
  return render(
    <KitProvider>
      <SideMenu
        open
        onToggle={() => {}}
        menu={[HOME_ENTRY, { path: '/company', menu: 'Company', icon: 'company' }]}
        pathname={pathname}
        locationKey="k"
        pending={null}
        role="ADMIN"
        userId="U1"
        onOpen={() => {}}
        onLogout={() => {}}
        onHome={() => {}}
      />
    </KitProvider>,
  );
}

describe('side menu entries', () => {
  // The kit's own "selected" tint must not win over the frame's white marking.
  it('marks the active entry with white at 15% and a white right border', () => {
    const { container } = renderMenu('/company/CMP00001');
    const active = container.querySelector<HTMLElement>('[data-path="/company"]')!;
    const idle = container.querySelector<HTMLElement>('[data-path="/homepage"]')!;
    expect(getComputedStyle(active).backgroundColor).toBe('rgba(255, 255, 255, 0.15)');
    expect(getComputedStyle(active).borderRight).toBe('3px solid rgb(255, 255, 255)');
    expect(getComputedStyle(idle).borderRightStyle).not.toBe('solid');
  });
});
